import QtQuick
import Orvane

// A card that promises emoticons, or the emoticon that it has turned into.
EmoticonCardDisplayUI {
    id: root

    emoticon: resolved
    height: width + count.size * 1.2

    Rectangle {
        anchors.centerIn: resolved
        visible: !resolved.visible
        width: root.width * 0.68
        height: root.width * 0.88
        rotation: -7
        antialiasing: true
        radius: width * 0.16
        color: Qt.darker(root.frame, 2.4)
        border.width: root.width * 0.04
        border.color: root.frame

        Emoji { anchors.centerIn: parent; size: parent.width * 0.86; text: "😎" }
    }
    EmoticonDisplay { id: resolved; visible: false; width: root.width }
    Label {
        id: count

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.width
        text: root.countText
        size: Math.max(Theme.fontSmall, root.width * 0.26)
    }
}
