import QtQuick
import Orvane

Slider {
    id: root

    implicitWidth: 480
    implicitHeight: Theme.touch

    ProgressBar {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 20
        value: root.value
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.value * (root.width - width)
        width: 60
        height: 60
        radius: 30
        color: Theme.paper
        border.width: 6
        border.color: Theme.accent
        scale: root.pressed ? 1.15 : 1
    }
}
