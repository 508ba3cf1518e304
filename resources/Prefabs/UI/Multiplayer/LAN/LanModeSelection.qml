import QtQuick
import Orvane

LocalMultiplayerModeSelection {
    anchors.fill: parent

    Page {
        title: "LOCAL NETWORK"

        Column {
            y: Math.max(0, (parent.height - height) * 0.3)
            spacing: 40

            LanRadar { anchors.horizontalCenter: parent.horizontalCenter; width: 480 }
            Label {
                width: parent.width
                bottomPadding: 16
                text: "Everybody has to be on the same Wi-Fi or hotspot.\nNo internet is needed."
                size: 36
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
            }
            Route {
                objectName: "Host"
                pictogram: "👑"
                title: "HOST A GAME"
                about: "Choose the rules and seat whoever joins you."
                tone: Theme.gold
            }
            Route {
                objectName: "Join"
                pictogram: "🔍"
                title: "JOIN A GAME"
                about: "Find a table that somebody nearby has opened."
            }
        }
    }
}
