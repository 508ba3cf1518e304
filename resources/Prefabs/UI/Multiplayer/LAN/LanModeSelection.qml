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
                about: "Pick the rules and seat your guests."
                tone: Theme.gold
            }
            Route {
                objectName: "Join"
                pictogram: "🔍"
                title: "JOIN A GAME"
                about: "Find an open table near you."
            }
        }
    }
}
