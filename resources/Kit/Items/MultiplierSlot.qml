import QtQuick
import Orvane

// An applied multiplier card, or the empty place for one.
ItemAddRemoveDisplayUI {
    id: root

    width: 150
    height: 150

    Button {
        objectName: root.plus ? "AddMultiplier" : "RemoveMultiplier:" + root.itemId
        anchors.fill: parent
        scale: pressed ? 0.92 : 1

        Cell { anchors.fill: parent; color: Theme.well; highlighted: root.minus }
        Icon { anchors.centerIn: parent; visible: root.plus; name: "Plus"; size: 72 }
        Picture { anchors.fill: parent; anchors.margins: 10; source: root.image }
        Badge { visible: root.minus; Icon { anchors.centerIn: parent; name: "Minus"; size: 30 } }
    }
}
