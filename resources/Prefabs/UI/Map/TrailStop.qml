import QtQuick
import Orvane

MapLocationElementUI {
    id: root

    property int number
    // Its centre in the landscape.
    property point at
    readonly property var tone: !playable ? Theme.slate : tween ? Theme.gold : Theme.teal

    x: at.x - width / 2
    y: at.y - height / 2
    width: 168
    height: width

    Rectangle {
        anchors.centerIn: parent
        width: 230
        height: width
        radius: width / 2
        visible: root.playable
        color: "#40FFFFFF"

        SequentialAnimation on scale {
            running: root.tween
            loops: Animation.Infinite

            NumberAnimation { to: 1.22; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Button {
        id: button

        objectName: "Location"
        anchors.fill: parent
        interactable: root.playable

        Rectangle { y: 12; width: root.width; height: width; radius: width / 2; color: root.tone.lip }
        Rectangle {
            y: button.pressed ? 10 : 0
            width: root.width
            height: width
            radius: width / 2
            border.width: 7
            border.color: root.playable ? Theme.paper : Theme.textDim
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.top }
                GradientStop { position: 1; color: root.tone.bottom }
            }

            Label { anchors.centerIn: parent; visible: root.playable; text: root.number; size: 84; color: root.tone.ink }
            Icon { anchors.centerIn: parent; visible: !root.playable; name: "Lock"; size: 76; opacity: 0.8 }
        }
    }

    Picture {
        x: root.width - 58
        y: -24
        width: 84
        height: width
        visible: root.playable && !root.tween
        source: "qrc:/Art/Map/Star.svg"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 10
        width: score.width + 48
        height: 58
        radius: height / 2
        visible: root.playable
        color: Theme.groundBottom
        border.width: 3
        border.color: Theme.accent

        Label { id: score; anchors.centerIn: parent; text: root.wins; size: 34 }
    }
}
