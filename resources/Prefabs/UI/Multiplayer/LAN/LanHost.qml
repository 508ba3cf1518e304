import QtQuick
import Orvane

LocalMultiplayerRoomHost {
    lobby: body
    anchors.fill: parent

    Page {
        title: "LOCAL GAME"

        HostLobby { id: body; anchors.fill: parent; local: true }
    }
}
