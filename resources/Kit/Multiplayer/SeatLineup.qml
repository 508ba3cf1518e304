pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A table seen from above, with everybody in the seat that they will play from.
SeatLineupUI {
    id: root

    // Empty seats pulse while somebody may still come.
    property bool searching
    readonly property bool duel: seatCount === 2
    readonly property bool teams: !duel && vsObject

    profiles: [own.card, next.card, opposite.card, last.card]
    chatBubbles: [own.bubble, next.bubble, opposite.bubble, last.bubble]
    implicitWidth: 984
    implicitHeight: 1180

    component Seat: Item {
        id: seat

        property alias card: card
        property alias bubble: bubble
        property bool friendly

        Rectangle {
            id: ripple

            property real phase

            anchors.centerIn: card
            width: card.width * (1 + 0.45 * phase)
            height: width
            radius: width / 2
            visible: root.searching && card.avatar === ""
            color: Theme.teal.top
            opacity: 0.5 * (1 - phase)

            NumberAnimation on phase { running: ripple.visible; from: 0; to: 1; duration: 1400; loops: Animation.Infinite }
        }
        ProfileAvatar { id: card; anchors.centerIn: parent; width: 190 }
        Rectangle {
            x: -width / 2
            y: 122
            width: 280
            height: 60
            radius: 30
            color: Theme.groundBottom
            border.width: 3
            border.color: !root.teams ? Theme.line : seat.friendly ? Theme.teal.top : Theme.bad

            Label {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                text: card.nameText || "Open seat"
                color: card.nameText ? Theme.text : Theme.textDim
                size: 32
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Bubble { id: bubble; x: -width / 2; y: -190; visible: false; text: "Let's play!" }
    }

    Rectangle {
        id: table

        anchors.centerIn: parent
        width: 720
        height: root.height - 360
        radius: 330
        border.width: 26
        border.color: Theme.rail
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltEdge }
            GradientStop { position: 0.5; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltEdge }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 64
            radius: table.radius - 64
            color: "transparent"
            border.width: 3
            border.color: Qt.alpha(Theme.accent, 0.3)
        }
        Column {
            anchors.centerIn: parent
            width: 400

            Heading { width: parent.width; visible: root.vsObject; text: "VS"; size: 124; color: Theme.accent }
            Heading { width: parent.width; text: root.gameType; size: root.vsObject ? Theme.fontLarge : Theme.fontTitle }
        }
    }

    Seat { id: own; x: root.width / 2; y: table.y + table.height; friendly: true }
    Seat { id: next; x: root.duel ? own.x : table.x + 10; y: root.duel ? table.y : root.height / 2 }
    Seat { id: opposite; x: own.x; y: table.y; visible: !root.duel; friendly: true }
    Seat { id: last; x: table.x + table.width - 10; y: root.height / 2; visible: !root.duel }
}
