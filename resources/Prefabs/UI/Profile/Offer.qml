import QtQuick
import Orvane

// The card that sells an avatar or a frame; its child is the thing on sale.
AvatarOfferCard {
    id: root

    default property alias wares: showcase.data
    property alias title: dialog.title

    anchors.fill: parent

    Dialog {
        id: dialog

        Item { id: showcase; width: parent.width; height: 320 }
        RichLabel { width: parent.width; markup: root.description; size: 42 }
        PushButton {
            objectName: "Purchase"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.buttonText !== ""
            width: 480
            text: root.buttonText
            picture: root.priceImage
            tone: Theme.gold
        }
    }
}
