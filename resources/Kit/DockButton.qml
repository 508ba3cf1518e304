import QtQuick
import Orvane

// A button of the main menu's bottom row: a disc, its name and perhaps a countdown.
Button {
    id: root

    property string text
    property string emoji
    property string note

    implicitWidth: 148
    implicitHeight: 214

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 116
        height: 116
        radius: 58
        color: Theme.cell
        scale: root.pressed ? 0.9 : 1

        Emoji { anchors.centerIn: parent; size: 84; text: root.emoji }
    }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 128; text: root.text; size: 26 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        text: root.note
        size: 26
        color: Theme.accent
    }
}
