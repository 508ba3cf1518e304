import QtQuick
import Orvane
import "../Cosmetics"

EmoticonUnlockUI {
    card: dialog
    emoticonUI: emoticon
    anchors.fill: parent

    UnlockDialog {
        id: dialog

        title: "EMOTICON"

        EmoticonDisplay { id: emoticon; anchors.centerIn: parent; width: 360 }
    }
}
