import QtQuick
import Orvane

MultiplayerCustomRoomUI {
    lobby: body
    anchors.fill: parent

    Page {
        title: "PRIVATE ROOM"

        HostLobby { id: body; anchors.fill: parent }
    }
}
