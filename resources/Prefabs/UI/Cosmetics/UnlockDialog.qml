import QtQuick
import Orvane

// The look of every unlock pop-up. Children show the entry.
UnlockCard {
    id: root

    default property alias preview: stage.data
    property alias title: dialog.title
    property alias previewHeight: stage.height

    anchors.fill: parent

    Dialog {
        id: dialog

        Item { id: stage; width: parent.width; height: 360 }
        RichLabel { width: parent.width; markup: root.description; size: root.buttonText ? 44 : Theme.fontBody }
        PushButton {
            objectName: "Purchase"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.buttonText !== ""
            width: 460
            text: root.buttonText
            picture: root.priceImage
            tone: Theme.gold
        }
    }
}
