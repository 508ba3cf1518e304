import QtQuick
import Orvane

// A disc with a line icon or an emoji.
Button {
    id: root

    property string icon
    property string emoji
    property color color: "#26FFFFFF"

    implicitWidth: 104
    implicitHeight: width
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.color
        scale: root.pressed ? 0.9 : 1

        Icon { anchors.centerIn: parent; name: root.icon; size: root.width * 0.56 }
        Emoji { anchors.centerIn: parent; text: root.emoji; size: root.width * 0.66 }
    }
}
