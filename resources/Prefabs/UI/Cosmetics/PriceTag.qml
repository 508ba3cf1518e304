import QtQuick
import Orvane

// What stands between the player and a locked entry: its price, or that it must be won.
Rectangle {
    id: root

    required property CosmeticDisplayUI entry
    property bool showsLock: true

    visible: entry.lockIcon
    width: content.width + 28
    height: 50
    radius: height / 2
    color: Theme.shade

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 6

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: root.showsLock; name: "Lock"; size: 30 }
        Amount { icon: root.entry.priceImage; text: root.entry.priceText || "PRIZE"; size: 26 }
    }
}
