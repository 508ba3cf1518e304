import QtQuick
import Orvane

MultiplayerInvitedUI {
    id: root

    lineup: seats
    anchors.fill: parent

    Page {
        title: "YOU'RE INVITED"

        SeatLineup {
            id: seats

            y: (line.y - height) / 2
            height: Math.min(line.y - 60, 1400)
        }
        LobbyStatus {
            id: line

            y: ready.y - height - 32
            width: parent.width
            height: 130
            text: root.status
            done: root.isLoading || (root.isSeated && !root.isReady)
        }
        PushButton {
            id: ready

            objectName: "Ready"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 140
            text: root.readyButtonText
            tone: root.isReady ? Theme.teal : Theme.gold
            interactable: root.isSeated && !root.isLoading
        }
    }
}
