import QtQuick
import Orvane

// The round avatar of a ProfileDisplayUI, at any size. Give the card `avatarFrame: face.frame`.
// The frame reaches a sixth of the width beyond each edge.
Item {
    id: root

    required property ProfileDisplayUI card
    // Off where the card draws its lock status in another way.
    property bool showsLock: true
    readonly property alias frame: frame

    implicitWidth: 128
    implicitHeight: width
    scale: button.pressed ? 0.94 : 1

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.card.avatar ? Qt.tint("#23404F", Qt.alpha(root.card.frameBorder, 0.12)) : "#0A141A"
    }
    Emoji {
        anchors.centerIn: parent
        size: root.width * 0.76
        text: root.card.avatar || "👤"
        opacity: root.card.avatar ? 1 : 0.25
    }
    Image { anchors.fill: parent; anchors.margins: 2; source: root.card.picture }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(3, width * 0.042)
        border.color: root.card.frameBorder
    }
    FrameDisplay { id: frame; anchors.centerIn: parent; width: root.width / 0.76; visible: false }
    LockMark { visible: root.showsLock && root.card.lockIcon }
    Button { id: button; objectName: "Avatar"; anchors.fill: parent; visible: root.card.tappable }
}
