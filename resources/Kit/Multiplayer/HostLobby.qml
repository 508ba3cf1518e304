pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The body of a host's screen: the table with its seats, the friends who are online, and "Start".
HostLobbyUI {
    id: root

    // The lobby of the local network.
    property alias local: finder.local
    // Only the partner's seat is the host's to fill; a search finds the opponents.
    property bool partnerOnly
    readonly property bool teams: vsObject && !seats.isTableForTwo
    // On the local network there are no friends to ask, only people who have come by.
    readonly property string freeSeatText: local ? "Seat a player" : "Invite a friend"

    slotHandler: seats

    component BotButton: PushButton {
        width: 300
        height: Theme.touch
        y: finder.y - height - Theme.gap
        visible: !root.partnerOnly
        fontSize: 32
    }

    MultiplayerSlotHandler {
        id: seats

        myProfile: own
        slotCards: root.partnerOnly ? [opposite] : [opposite, next, last]
        friendFinder: finder
        width: root.width
        height: start.y - 32
        enabled: !root.isLoading

        LobbyTable {
            id: table

            anchors.horizontalCenter: parent.horizontalCenter
            y: (finder.y - 90 - height) / 2
            height: Math.min(finder.y - 300, 1040)
            gameType: root.gameType
            versus: root.vsObject
        }
        InviteCard {
            id: own

            anchors.horizontalCenter: table.horizontalCenter
            anchors.verticalCenter: table.bottom
            teams: root.teams
            friendly: true
        }
        InviteCard {
            id: opposite

            freeText: root.freeSeatText
            anchors.horizontalCenter: table.horizontalCenter
            anchors.verticalCenter: table.top
            buttonName: "Slot0"
            teams: root.teams
            friendly: true
        }
        InviteCard {
            id: next

            freeText: root.freeSeatText
            x: (seats.isTableForTwo ? seats.width / 2 : table.x + 10) - width / 2
            y: table.y + (seats.isTableForTwo ? 0 : table.height / 2) - height / 2
            buttonName: root.partnerOnly ? "" : seats.isTableForTwo ? "Slot0" : "Slot1"
            teams: root.teams
        }
        InviteCard {
            id: last

            freeText: root.freeSeatText
            x: table.x + table.width - 10 - width / 2
            anchors.verticalCenter: table.verticalCenter
            buttonName: root.partnerOnly ? "" : "Slot2"
            teams: root.teams
        }

        BotButton { objectName: "AddBots"; text: "ADD BOTS"; interactable: seats.canAddBots }
        BotButton {
            objectName: "RemoveBots"
            x: seats.width - width
            text: "REMOVE BOTS"
            interactable: seats.canRemoveBots
        }

        FriendFinder { id: finder; anchors.bottom: parent.bottom; width: parent.width }
    }

    PushButton {
        id: start

        objectName: "Start"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 140
        text: root.startButtonText
        tone: Theme.gold
        interactable: root.canStart
    }
}
