import QtQuick
import Orvane

MultiplayerTeamUI {
    lobby: body
    anchors.fill: parent

    Page {
        title: "YOUR TEAM"
        leading: RoundButton { objectName: "Invite"; emoji: "📣" }

        HostLobby { id: body; anchors.fill: parent; partnerOnly: true }
    }
}
