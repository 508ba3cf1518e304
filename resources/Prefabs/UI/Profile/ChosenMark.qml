import QtQuick
import Orvane

// Marks the cell that it is moved into.
Rectangle {
    anchors.fill: parent
    visible: false
    radius: Theme.radius
    color: "transparent"
    border.width: 6
    border.color: Theme.accent

    Rectangle {
        x: parent.width - width - 12
        y: 12
        width: 52
        height: 52
        radius: 26
        color: Theme.teal.bottom

        Icon { anchors.centerIn: parent; name: "Check"; size: 34 }
    }
}
