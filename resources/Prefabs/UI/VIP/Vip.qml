pragma ComponentBehavior: Bound
import QtQuick
import Orvane

VipUI {
    id: root

    component Perk: Cell {
        id: perk

        property string emoji
        property string title
        property string detail

        height: 156

        Emoji { x: 28; anchors.verticalCenter: parent.verticalCenter; size: 100; text: perk.emoji }
        Column {
            x: 152
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label { text: perk.title }
            Caption { text: perk.detail }
        }
    }

    ads: adsSwitch
    // Until the day's state is known.
    dailyRewardButtonText: "COLLECT"
    anchors.fill: parent

    Page {
        title: "VIP"

        ScrollList {
            id: list

            anchors.fill: parent

            Item {
                width: list.cellWidth
                height: Math.max(210, Math.min(420, list.height - 1200))

                Picture { anchors.centerIn: crown; width: crown.size * 1.5; height: width; source: "qrc:/Art/Glow.svg" }
                Emoji { id: crown; anchors.horizontalCenter: parent.horizontalCenter; size: parent.height - 90; text: "👑" }
                Heading {
                    anchors.top: crown.bottom
                    width: parent.width
                    text: "YOU ARE A VIP MEMBER"
                    size: Theme.fontLarge
                    color: Theme.accent
                }
            }

            Cell {
                width: list.cellWidth
                height: 440
                highlighted: true

                Heading { y: 26; width: parent.width; text: "DAILY REWARD"; size: Theme.fontBody; color: Theme.accent }
                GiftRow { anchors.horizontalCenter: parent.horizontalCenter; y: 92; contents: root.gift; cellSize: 132 }
                PushButton {
                    objectName: "Collect"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 296
                    width: 480
                    height: 116
                    interactable: root.canCollect
                    text: root.dailyRewardButtonText
                    tone: Theme.gold
                }
            }

            Perk {
                width: list.cellWidth
                emoji: "📺"
                title: "Advertisements"
                detail: "Banners and full-screen ads"

                TabBar {
                    id: adsSwitch

                    x: parent.width - width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300

                    Tab { objectName: "AdsOff"; width: adsSwitch.tabWidth; text: "OFF" }
                    Tab { objectName: "AdsOn"; width: adsSwitch.tabWidth; text: "ON" }
                }
            }
            Perk {
                width: list.cellWidth
                emoji: "🏆"
                title: "VIP leaderboards"
                detail: "Your wins count there too"

                PushButton {
                    objectName: "Leaderboard"
                    x: parent.width - width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300
                    height: Theme.touch
                    text: "VIEW"
                }
            }
            Perk { width: list.cellWidth; emoji: "💰"; title: "Double rewards"; detail: "Every match pays twice as much" }
            Perk { width: list.cellWidth; emoji: "🖼️"; title: "VIP frames"; detail: "Wear the members' frames around your avatar" }
        }
    }
}
