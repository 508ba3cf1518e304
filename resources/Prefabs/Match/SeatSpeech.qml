import QtQuick
import Orvane

// What a seat says. It stands at the centre of the seat's avatar.
Item {
    id: root

    required property real canvasWidth
    // The far seat has no room above it.
    readonly property bool below: y < 400

    EmoticonDisplay {
        id: emoticon

        x: -width / 2
        y: -width * 0.56
        width: 250
        visible: false
        framed: false

        AudioSource {}
        NumberAnimation on scale { running: emoticon.visible; from: 0.2; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    Rectangle {
        x: -18
        y: (root.below ? bubble.y + 4 : bubble.y + bubble.height - 4) - 18
        visible: bubble.visible
        width: 36
        height: 36
        rotation: 45
        color: bubble.frame
    }
    ChatMessageDisplay {
        id: bubble

        x: Math.max(Theme.gap, Math.min(root.x - width / 2, root.canvasWidth - width - Theme.gap)) - root.x
        y: root.below ? 160 : -116 - height
        width: 240
        height: 104
        visible: false
        controlWidth: true
        fontSize: Theme.fontBody
    }
}
