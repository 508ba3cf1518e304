import QtQuick
import Orvane

// The backing of a list row, a grid cell or a group of controls.
Rectangle {
    property bool highlighted

    radius: Theme.radius
    color: Theme.cell
    border.width: highlighted ? 4 : 2
    border.color: highlighted ? Theme.accent : Theme.line
}
