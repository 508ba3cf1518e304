import QtQuick
import Orvane

// A cell with a pictogram above its name.
Button {
    id: root

    property string text
    property string emoji

    implicitWidth: 304
    implicitHeight: 232
    scale: pressed ? 0.96 : 1
    opacity: interactable ? 1 : 0.4

    Cell { anchors.fill: parent }
    Emoji {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.11
        size: root.height * 0.5
        text: root.emoji
    }
    Label {
        x: 12
        y: root.height * 0.78 - height / 2
        width: root.width - 24
        text: root.text
        size: 32
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
