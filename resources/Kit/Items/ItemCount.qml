import QtQuick
import Orvane

// An item's picture above its count.
ItemInventoryDisplayUI {
    id: root

    width: 110
    height: width + count.size * 1.2

    Picture { width: root.width; height: width; source: root.image }
    Label {
        id: count

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.width
        text: root.countText
        size: Math.max(Theme.fontSmall, root.width * 0.26)
    }
}
