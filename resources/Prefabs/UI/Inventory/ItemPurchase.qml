import QtQuick
import Orvane

ItemPurchaseUI {
    id: root

    card: dialog
    anchors.fill: parent

    ItemDialog {
        id: dialog

        RichLabel { width: parent.width; markup: root.message }
        PushButton {
            objectName: "Purchase"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            text: root.buttonText
            picture: root.priceImage
            tone: Theme.gold
        }
    }
}
