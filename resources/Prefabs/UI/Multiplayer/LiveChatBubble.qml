import QtQuick
import Orvane

// A row of the chat window, with its bubble on the left, on the right or, for a notice, centred.
LiveChatMessageDisplayUI {
    id: root

    // 0 is the left, 1 the right.
    required property real side
    property alias color: bubble.color
    property alias ink: words.color
    readonly property bool isNotice: side === 0.5
    readonly property real bgWidth: words.width + 50
    readonly property real bgHeight: Math.max(words.height + 30, 50)

    height: bgHeight

    Rectangle {
        id: bubble

        x: (root.width - width) * root.side
        width: root.bgWidth
        height: root.bgHeight
        radius: Theme.radius - 4

        // The tighter corner points at the speaker.
        Rectangle {
            x: (bubble.width - width) * root.side
            y: bubble.height - height
            width: bubble.radius
            height: width
            radius: 6
            visible: !root.isNotice
            color: bubble.color
        }
        Label {
            id: words

            anchors.centerIn: parent
            width: Math.min(implicitWidth, 900)
            text: root.messageText
            size: root.isNotice ? 30 : Theme.fontBody
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            horizontalAlignment: root.isNotice ? Text.AlignHCenter : Text.AlignLeft
        }
    }
}
