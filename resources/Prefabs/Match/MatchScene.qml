import QtQuick
import Orvane

// What both game scenes share: the table, the local seat and the one opposite.
GameController {
    id: root

    required property var seating
    readonly property Player localSeat: near
    readonly property Player oppositeSeat: far
    readonly property SeatPanel oppositePanel: farPanel
    // The panels of seats 1 onwards.
    property var otherPanels: []
    property alias sideSeats: table.data
    property alias sidePanels: panels.data
    // The middle of the table, which the side seats line up with.
    readonly property point centre: Qt.point(width / 2, (far.place.y + near.place.y) / 2 - 60)
    // Spare height on a tall screen keeps the far seat from drifting away.
    readonly property real topMargin: Math.max(0, hud.height - 1920) * 0.3

    players: seating
    deck: piles.deck
    deckEffect: piles.glow
    tablePanel: table
    anchors.fill: parent

    Ground { anchors.fill: parent }
    TimerHandler {}
    GamePlayProfileHandler {
        profiles: [nearPanel, ...root.otherPanels].map(panel => panel.profile)
        addFriendButtons: root.otherPanels.map(panel => panel.addFriendButton)
        addedFriendMessages: root.otherPanels.map(panel => panel.addedFriendMessage)
    }
    GameRulesManager { pick: drawHint }

    Item {
        id: table

        anchors.fill: parent
        anchors.topMargin: hud.topOffset
        anchors.bottomMargin: hud.bottomOffset

        Felt {
            x: 28
            y: root.topMargin + 236
            width: parent.width - 2 * x
            height: near.place.y + 70 - y
        }
        Piles { id: piles; x: root.centre.x; y: root.centre.y }
        Hint {
            id: drawHint
            y: root.centre.y + 232
            visible: false
            text: "Draw from the deck or the pile"
        }
        Hint {
            y: drawHint.y
            visible: near.mayMove && !drawHint.visible
            text: "Swipe a card up, or tap it twice"
        }
        Seat {
            id: far
            place: Qt.point(root.width / 2, root.topMargin + (isPartner ? 414 : 394))
            centre: root.centre
            up: -1
        }
        Seat {
            id: near
            isLocal: true
            place: Qt.point(root.width / 2, table.height - 440)
            centre: root.centre
        }
    }

    HudUI {
        id: hud

        chatButton: chat
        anchors.fill: table

        Item {
            id: panels

            y: hud.panelDrop
            width: hud.width
            height: hud.height

            SeatPanel { id: farPanel; seat: far; number: root.otherPanels.indexOf(farPanel) + 1; x: hud.width / 2; y: root.topMargin + 150 }
            SeatPanel { id: nearPanel; seat: near; x: hud.width / 2; y: hud.height - 166 }
            RoundButton {
                objectName: "AutoPlay"
                x: Theme.margin
                y: chat.y
                width: chat.width
                interactable: near.mayMove
                color: Theme.well
                emoji: "🤖"

                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height + 4; text: "AUTO" }
            }
        }
        RoundButton {
            objectName: "Pause"
            x: Theme.margin
            y: Theme.margin
            width: 112
            visible: table.visible
            color: Theme.well
            icon: "Pause"
        }
        LiveChatButton {
            x: hud.width - width - Theme.margin
            y: Theme.margin
            width: 112
            visible: table.visible
            color: Theme.well
        }
        RoundButton {
            id: chat

            objectName: "Chat"
            x: hud.width - width - Theme.margin
            y: hud.height - 210
            width: 120
            color: Theme.well
            emoji: "💬"

            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height + 4; text: "CHAT" }
        }
        QuickChat { chatButton: chat; players: root.seating; seatPanels: panels }
    }
}
