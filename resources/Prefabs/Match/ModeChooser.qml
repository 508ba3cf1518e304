pragma ComponentBehavior: Bound
import QtQuick
import Orvane

GameModeSelectionUI {
    id: root

    property bool offersSeating: true

    modeGroup: modes
    teamGroup: seatings
    anchors.fill: parent

    // A small table with a dot for each seat, clockwise from the player's own.
    component Seating: Rectangle {
        id: table

        property var seats: []

        anchors.centerIn: parent
        width: 150
        height: 170
        radius: 62
        color: Theme.felt
        border.width: 9
        border.color: Theme.rail

        Repeater {
            model: table.seats.length

            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / table.seats.length

                x: (table.width * (1 - Math.sin(angle)) - width) / 2
                y: (table.height * (1 + Math.cos(angle)) - height) / 2
                width: 52
                height: 52
                radius: 26
                color: table.seats[index]
                border.width: 4
                border.color: Theme.paper
            }
        }
    }

    Page {
        title: "NEW MATCH"

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -100
            // A short screen with a banner has just too little room above the button.
            scale: Math.min(1, (parent.height - 230) / height)
            width: parent.width
            spacing: Theme.gap

            Caption { text: "GAME MODE"; size: 32 }
            ToggleGroupExtended {
                id: modes

                width: parent.width
                height: 410

                Row {
                    spacing: Theme.gap

                    ModeChoice {
                        objectName: "Classic"
                        width: (modes.width - Theme.gap) / 2
                        height: modes.height
                        title: "CLASSIC"
                        note: "No wild cards"

                        CardRow { anchors.centerIn: parent; names: "HJ HQ HK"; cardWidth: 180 }
                    }
                    ModeChoice {
                        objectName: "Jokers"
                        width: (modes.width - Theme.gap) / 2
                        height: modes.height
                        title: "JOKERS"
                        note: "Four wild cards"

                        CardRow { anchors.centerIn: parent; names: "S7 S8 SX"; cardWidth: 180 }
                    }
                }
            }
            Caption { visible: root.offersSeating; topPadding: 36; text: "PLAYERS"; size: 32 }
            ToggleGroupExtended {
                id: seatings

                width: parent.width
                height: 370
                visible: root.offersSeating

                Row {
                    spacing: Theme.gap

                    ModeChoice {
                        objectName: "Players2"
                        width: (seatings.width - 2 * Theme.gap) / 3
                        height: seatings.height
                        title: "2 PLAYERS"
                        note: "Head to head"

                        Seating { seats: [Theme.accent, Theme.bad] }
                    }
                    ModeChoice {
                        objectName: "Players4"
                        width: (seatings.width - 2 * Theme.gap) / 3
                        height: seatings.height
                        title: "4 PLAYERS"
                        note: "Each on their own"

                        Seating { seats: [Theme.accent, Theme.bad, Theme.bad, Theme.bad] }
                    }
                    ModeChoice {
                        objectName: "Team2v2"
                        width: (seatings.width - 2 * Theme.gap) / 3
                        height: seatings.height
                        title: "2 VS 2"
                        note: "With a partner"

                        Seating { seats: [Theme.accent, Theme.bad, Theme.accent, Theme.bad] }
                    }
                }
            }
            Item { width: 1; height: 4 }
            MultiplierPanel {}
        }
        PushButton {
            objectName: "Play"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: 720
            height: 156
            text: "PLAY"
            tone: Theme.gold
        }
    }
}
