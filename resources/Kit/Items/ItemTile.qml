import QtQuick
import Orvane

// An item to press, with its name and how many the player holds.
ItemInventoryDisplayUI {
    id: root

    width: 216
    height: 260

    Button {
        objectName: "Item:" + root.itemId
        anchors.fill: parent
        scale: pressed ? 0.95 : 1

        Cell { anchors.fill: parent; color: Theme.well }
        Picture { x: (root.width - width) / 2; y: 16; width: 156; height: 156; source: root.image }
        Label {
            x: 8
            y: 174
            width: root.width - 16
            height: 76
            text: root.nameText
            size: 26
            color: Theme.textDim
            lineHeight: 0.9
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            x: root.width - width - 12
            y: 122
            width: Math.max(height, count.implicitWidth + 28)
            height: 52
            radius: height / 2
            color: Theme.accent

            Label { id: count; anchors.centerIn: parent; text: root.countText; size: 32; color: Theme.textDark }
        }
    }
}
