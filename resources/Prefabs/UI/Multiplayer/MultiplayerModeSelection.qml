import QtQuick
import Orvane

MultiplayerModeSelection {
    anchors.fill: parent

    component Route: PushButton {
        id: route

        property string pictogram
        property string title
        property string about

        width: 984
        height: 300

        Rectangle {
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 200
            radius: 100
            color: "#2E000000"

            Emoji { anchors.centerIn: parent; size: 140; text: route.pictogram }
        }
        Column {
            x: 280
            anchors.verticalCenter: parent.verticalCenter
            width: route.width - x - 40
            spacing: 8

            Label { text: route.title; size: 56; color: route.tone.ink; font.letterSpacing: 2 }
            Label { width: parent.width; text: route.about; size: 34; color: route.tone.ink; opacity: 0.85; wrapMode: Text.Wrap }
        }
    }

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
                visible: false  // PENDING(MultiplayerPublicRoomsUI): show it
                pictogram: "🏆"
                title: "PUBLIC ROOMS"
                about: "Book a seat in a team match and play for its prize."
            }
            Route {
                objectName: "Lan"
                visible: false  // PENDING(LocalMultiplayerModeSelection): show it
                pictogram: "📶"
                title: "LOCAL NETWORK"
                about: "Play with people on your Wi-Fi. No internet needed."
                tone: Theme.slate
            }
        }
    }
}
