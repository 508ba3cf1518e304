import QtQuick
import Orvane

MainMenuUI {
    id: root

    loaders: [loading]
    anchors.fill: parent

    Item {
        id: hub

        // What a screen taller than 16:9 has to spare.
        readonly property real slack: height - 1920 - Theme.bottomInset - Display.safeTop

        anchors.fill: parent
        visible: !root.covered

        Logo {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.titleBarHeight + 70 + hub.slack * 0.35
            scale: hub.slack < 0 ? 0.9 : 1
        }

        LiveChatButton { x: Theme.margin; y: Theme.titleBarHeight + 36; captioned: true }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: tiles.top
            anchors.bottomMargin: 56 + hub.slack * 0.08
            spacing: 30

            PushButton {
                objectName: "SinglePlayer"
                text: "SINGLE PLAYER"
                emoji: "🤖"
                tone: Theme.gold
                width: 820
                height: 160
                LocalizationSetter { key: "SinglePlayer" }
            }
            PushButton {
                objectName: "MultiPlayer"
                text: "MULTIPLAYER"
                emoji: "🌍"
                width: 820
                height: 160
                LocalizationSetter { key: "MultiPlayer" }
            }
        }

        Row {
            id: tiles

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: dock.top
            anchors.bottomMargin: 90 + hub.slack * 0.25
            spacing: Theme.gap

            TileButton {
                objectName: "Events"
                text: "EVENTS"
                emoji: "🏅"
                LocalizationSetter { key: "Events" }
            }
            TileButton {
                objectName: "Map"
                text: "MAP"
                emoji: "🗺️"
                LocalizationSetter { key: "Map" }
            }
            TileButton {
                objectName: "DailyTasks"
                text: "DAILY TASKS"
                emoji: "📋"
                Badge { visible: root.taskAlert }
                LocalizationSetter { key: "DailyTasks" }
            }
        }

        Caption {
            objectName: "OfflineNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: dock.top
            anchors.bottomMargin: 16
            visible: root.offline
            text: "OFFLINE: TRYING TO RECONNECT..."
            size: 30
            color: Theme.accent
        }

        Caption {
            anchors.right: parent.right
            anchors.bottom: dock.top
            anchors.margins: 16
            text: root.version
            size: 26
            opacity: 0.6
        }

        Rectangle {
            id: dock

            anchors.bottom: parent.bottom
            width: parent.width
            height: 270 + Theme.bottomInset
            color: Theme.well
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dock.y + 40
            spacing: 20

            DockButton {
                objectName: "Gift"
                text: "GIFT"
                emoji: "🎁"
                note: root.giftTimer
                LocalizationSetter { key: "Gift" }
            }
            DockButton {
                objectName: "Leaderboard"
                text: "RANKS"
                emoji: "🏆"
                note: root.leaderboardTimer
                LocalizationSetter { key: "Leaderboard" }
            }
            DockButton {
                objectName: "Vip"
                text: "VIP"
                emoji: "👑"
                LocalizationSetter { key: "Vip" }
            }
            DockButton {
                objectName: "News"
                text: "NEWS"
                emoji: "📰"
                LocalizationSetter { key: "News" }
            }
            DockButton {
                objectName: "Share"
                text: "SHARE"
                emoji: "📣"
                LocalizationSetter { key: "Share" }
            }
            DockButton {
                objectName: "Options"
                text: "OPTIONS"
                emoji: "⚙️"
                LocalizationSetter { key: "Options" }
            }
        }

        PublicRoomBadge {
            objectName: "PublicRoom"
            x: parent.width - width - Theme.gap
            y: Theme.titleBarHeight + Theme.gap
            visible: root.publicRooomObject
            timer: root.publicRoomTimer
            counting: root.startingInImage
        }
    }

    BusyShade { id: loading; visible: false }
}
