import QtQuick
import Orvane

MultiplayerJoiningUI {
    id: root

    lineup: seats
    anchors.fill: parent

    Page {
        title: "QUICK MATCH"

        SeatLineup {
            id: seats

            y: (status.y - height) / 2
            height: Math.min(status.y - 60, 1400)
            searching: !root.isTableFull
        }
        LobbyStatus {
            id: status

            anchors.bottom: parent.bottom
            width: parent.width
            text: root.statusText
            done: root.isTableFull
        }
    }
}
