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
        NamePlate { x: -width / 2; y: 122; name: card.nameText; teams: root.teams; friendly: seat.friendly }
        Bubble { id: bubble; x: -width / 2; y: -190; visible: false; text: "Let's play!" }
    }

    LobbyTable {
        id: table

        anchors.centerIn: parent
        height: root.height - 360
        gameType: root.gameType
        versus: root.vsObject
    }

    Seat { id: own; x: root.width / 2; y: table.y + table.height; friendly: true }
    Seat { id: next; x: root.duel ? own.x : table.x + 10; y: root.duel ? table.y : root.height / 2 }
    Seat { id: opposite; x: own.x; y: table.y; visible: !root.duel; friendly: true }
    Seat { id: last; x: table.x + table.width - 10; y: root.height / 2; visible: !root.duel }
}
