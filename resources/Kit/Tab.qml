import QtQuick
import Orvane

// One choice of a TabBar.
Toggle {
    id: root

    property string text
    property string emoji

    implicitWidth: 240
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: Theme.radius - 8
        color: root.isOn ? Theme.accent : root.pressed ? Theme.cell : "transparent"
    }
    Label {
        anchors.fill: parent
        anchors.margins: 16
        text: root.emoji ? root.emoji + " " + root.text : root.text
        size: 34
        color: root.isOn ? Theme.textDark : Theme.text
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
