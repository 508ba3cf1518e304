pragma ComponentBehavior: Bound
import QtQuick
import Orvane

LocalMultiplayerRoomSearch {
    id: root

    hostRef: rows
    anchors.fill: parent

    component Setting: Rectangle {
        property alias text: label.text

        width: label.implicitWidth + 44
        height: 56
        radius: 28
        color: Theme.well

        Label { id: label; anchors.centerIn: parent; size: 30; color: Theme.accent }
    }

    Page {
        title: "JOIN A GAME"

        ScrollList {
            id: list

            anchors.fill: parent

            RowTemplate {
                id: rows

                HostedRoomElement {
                    id: row

                    profile: host
                    width: list.cellWidth
                    height: 220

                    Cell { anchors.fill: parent }
                    ProfileAvatar { id: host; x: 36; anchors.verticalCenter: parent.verticalCenter; width: 144 }
                    Label {
                        x: 216
                        y: 40
                        width: join.x - x - Theme.gap
                        height: 64
                        text: host.nameText
                        size: 46
                    }
                    Row {
                        x: 212
                        y: 120
                        spacing: 14

                        Setting { text: row.gameType }
                        Setting { text: row.teamType }
                    }
                    PushButton {
                        id: join

                        objectName: "Join:" + host.nameText
                        x: row.width - width - 36
                        anchors.verticalCenter: parent.verticalCenter
                        width: 240
                        height: 116
                        text: "JOIN"
                        tone: Theme.gold
                    }
                }
            }
        }

        Column {
            y: (parent.height - height) * 0.35
            width: parent.width
            visible: !root.hasRooms
            spacing: 40

            LanRadar { anchors.horizontalCenter: parent.horizontalCenter; width: 640; sweeping: visible }
            // From a fixed edge, so that the words stand still while the dots come and go.
            Label { x: 185; text: root.statusText; size: Theme.fontLarge }
            Label {
                width: parent.width
                text: "Ask a friend on the same Wi-Fi or hotspot\nto host a game."
                size: 36
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
