import QtQuick
import Orvane
import "../Cosmetics"

ThemeUnlockUI {
    card: dialog
    themeUI: preview
    anchors.fill: parent

    UnlockDialog {
        id: dialog

        title: preview.title.toUpperCase() + " THEME"
        previewHeight: 476

        ThemeDisplayUI {
            id: preview

            anchors.fill: parent

            Picture { anchors.centerIn: parent; width: 340; height: 476; source: preview.image }
        }
    }
}
