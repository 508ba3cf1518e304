import QtQuick
import Orvane

MultiplayerModeSelection {
    anchors.fill: parent

    Page {
        title: "MULTIPLAYER"

        Column {
            y: Math.max(0, (parent.height - height) * 0.3)
            spacing: 40

            Route {
                objectName: "Quick"
                pictogram: "🌍"
                title: "QUICK MATCH"
                about: "Take a seat at the next free table, with players from anywhere."
                tone: Theme.gold
            }
            Route {
                objectName: "Private"
                pictogram: "🤝"
                title: "PRIVATE ROOM"
                about: "Invite your friends to a table of your own."
            }
            Route {
                objectName: "Public"
                pictogram: "🏆"
                title: "PUBLIC ROOMS"
                about: "Book a seat in a team match and play for its prize."
            }
            Route {
                objectName: "Lan"
                pictogram: "📶"
                title: "LOCAL NETWORK"
                about: "Play with people on your Wi-Fi. No internet needed."
                tone: Theme.slate
            }
        }
    }
}
