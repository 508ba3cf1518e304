import QtQuick
import Orvane

// Surrounds whichever cell it is made a child of.
Rectangle {
    anchors.fill: parent
    anchors.margins: -12
    radius: 30
    color: "transparent"
    border.width: 6
    border.color: Theme.accent

    TickBox { x: parent.width - width + 6; y: -6 }
}
