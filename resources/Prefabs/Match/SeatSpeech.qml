import QtQuick
import Orvane

// What a seat says. It stands at the centre of the seat's avatar.
Item {
    id: root

    // The bubble goes beside the avatar, clear of the cards: 1 is to the right and -1 to the left.
    property int side: 1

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
        x: root.side * 126 - 18
        y: -18
        visible: bubble.visible
        width: 36
        height: 36
        rotation: 45
        color: bubble.frame
    }
    ChatMessageDisplay {
        id: bubble

        x: root.side > 0 ? 122 : -122 - width
        y: -height / 2
        width: 240
        height: 104
        visible: false
        controlWidth: true
        fontSize: Theme.fontBody
    }
}
