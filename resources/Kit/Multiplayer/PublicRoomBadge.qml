import QtQuick
import Orvane

// The main menu's way to the public room that the player sits in.
Button {
    id: root

    property string timer
    property bool counting

    width: 204
    height: 208

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        scale: root.pressed ? 0.94 : 1

        Column {
            anchors.centerIn: parent

            Emoji { anchors.horizontalCenter: parent.horizontalCenter; size: 92; text: "🏆" }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: root.counting ? "STARTING IN" : "YOUR ROOM"; size: 26 }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.timer; size: 42; color: Theme.accent }
        }
        Badge { visible: !root.counting }
    }
}
