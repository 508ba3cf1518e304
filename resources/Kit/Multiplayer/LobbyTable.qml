import QtQuick
import Orvane

// A lobby's table, seen from above.
Rectangle {
    id: root

    property string gameType
    property bool versus

    width: 720
    radius: Math.min(330, height / 2)
    border.width: 26
    border.color: Theme.rail
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.feltEdge }
        GradientStop { position: 0.5; color: Theme.felt }
        GradientStop { position: 1; color: Theme.feltEdge }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 64
        radius: root.radius - 64
        color: "transparent"
        border.width: 3
        border.color: Qt.alpha(Theme.accent, 0.3)
    }
    Column {
        anchors.centerIn: parent
        width: 400

        Heading { width: parent.width; visible: root.versus; text: "VS"; size: 124; color: Theme.feltInk }
        Heading { width: parent.width; text: root.gameType; size: root.versus ? Theme.fontLarge : Theme.fontTitle }
    }
}
