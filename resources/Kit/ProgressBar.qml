import QtQuick
import Orvane

Rectangle {
    id: root

    // From 0 to 1.
    property real value
    property color fill: Theme.accent

    implicitWidth: 400
    implicitHeight: 26
    radius: height / 2
    color: Theme.well

    Rectangle {
        visible: root.value > 0
        width: Math.max(root.height, root.width * Math.min(root.value, 1))
        height: root.height
        radius: root.radius
        color: root.fill
    }
}
