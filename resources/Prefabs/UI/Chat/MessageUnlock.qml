import QtQuick
import Orvane
import "../Cosmetics"

ChatMessageUnlockUI {
    card: dialog
    displayUI: bubble
    anchors.fill: parent

    UnlockDialog {
        id: dialog

        title: "QUICK CHAT"
        previewHeight: 170

        ChatMessageDisplay { id: bubble; anchors.centerIn: parent; height: 150; controlWidth: true }
    }
}
