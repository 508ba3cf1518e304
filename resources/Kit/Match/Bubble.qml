import QtQuick
import Orvane

// A speech bubble above a seat.
Rectangle {
    id: root

    property alias text: label.text

    width: label.width + 44
    height: 64
    radius: 24
    color: Theme.paper

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 14
        width: 22
        height: 22
        rotation: 45
        color: root.color
    }
    Label { id: label; anchors.centerIn: parent; size: Theme.fontSmall; color: Theme.textDark }
}
