import QtQuick
import Orvane
import "../Cosmetics"

ChatMessageStoreElementUI {
    id: root

    width: 480
    height: 140
    scale: button.pressed ? 0.96 : 1

    Cell { anchors.fill: parent; color: Qt.alpha(root.frame, 0.1); border.color: Qt.alpha(root.frame, 0.6); border.width: 3 }
    Label {
        x: 32
        y: root.lockIcon ? 18 : (root.height - height) / 2
        width: root.width - 120
        text: root.messageText
        fontSizeMode: Text.HorizontalFit
    }
    PriceTag { entry: root; x: 26; y: 74 }
    TickBox {
        x: root.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        visible: root.toggleObject
        ticked: root.checkMark
    }
    Button { id: button; objectName: "Message:" + root.entryId; anchors.fill: parent }
}
