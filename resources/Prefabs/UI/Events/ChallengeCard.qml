import QtQuick
import Orvane

// A challenge's emblem, name and rules on its colour. The rest of the card is free.
Cell {
    id: root

    property int challengeId
    property string title
    property string description
    property color tint

    gradient: Gradient {
        GradientStop { position: 0; color: root.tint }
        GradientStop { position: 1; color: Qt.darker(root.tint, 1.45) }
    }

    Rectangle {
        x: 32
        y: 36
        width: 156
        height: width
        radius: width / 2
        color: Theme.well
        border.width: 3
        border.color: Theme.accent

        Emoji {
            anchors.centerIn: parent
            size: 108
            text: ["🐣", "🎉", "💰", "🐉", "🎸", "🤝", "💞", "⚔️", "🎓", "🏆"][root.challengeId] ?? "🏅"
        }
    }
    Column {
        x: 216
        y: 26
        width: root.width - x - 24
        spacing: 4

        Label { text: root.title; size: 54; font.letterSpacing: 4 }
        RichLabel { width: parent.width; markup: root.description; size: 32; horizontalAlignment: Text.AlignLeft }
    }
}
