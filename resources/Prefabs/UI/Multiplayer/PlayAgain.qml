import QtQuick
import Orvane

PlayAgainUI {
    id: root

    lineup: seats
    anchors.fill: parent

    Page {
        title: "PLAY AGAIN"
        coversTitleBar: true

        SeatLineup {
            id: seats

            y: (status.y - height) / 2
            height: Math.min(status.y - 60, 1400)
        }
        LobbyStatus {
            id: status

            anchors.bottom: parent.bottom
            width: parent.width
            text: root.statusText
            done: !root.isWaiting
        }
    }
}
