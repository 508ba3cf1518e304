import QtQuick
import Orvane

// An item for sale.
ItemStoreDisplayUI {
    id: root

    width: 312
    height: 400

    Button {
        objectName: "Item:" + root.itemId
        anchors.fill: parent
        scale: pressed ? 0.96 : 1

        Cell { anchors.fill: parent }
        Picture { width: root.width; height: 250; source: "qrc:/Art/Glow.svg" }
        Picture { x: (root.width - width) / 2; y: 22; width: 200; height: 200; source: root.image }
        Label {
            x: 16
            y: 222
            width: root.width - 32
            height: 84
            text: root.nameText
            size: 32
            lineHeight: 0.9
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            x: 24
            y: 310
            width: root.width - 48
            height: 70
            radius: height / 2
            color: Theme.well

            Amount { anchors.centerIn: parent; icon: root.currencyIcon; text: root.costText; size: 36 }
        }
    }
}
