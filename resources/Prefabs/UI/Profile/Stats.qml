pragma ComponentBehavior: Bound
import QtQuick
import Orvane

StatsUI {
    id: root

    // A line of a table; its heading is the one that is `dim`.
    component Line: Item {
        id: line

        property string title
        property string played
        property string won
        property bool dim
        readonly property int size: dim ? Theme.fontSmall : 36

        width: root.width
        height: 74

        Rectangle { x: 32; width: line.width - 64; height: 2; visible: !line.dim; color: Theme.cell }
        Label {
            x: 40
            height: line.height
            text: line.title
            size: line.size
            color: line.dim ? Theme.accent : Theme.text
        }
        Label {
            x: line.width - 330 - width / 2
            height: line.height
            text: line.played
            size: line.size
            color: line.dim ? Theme.textDim : Theme.text
        }
        Label {
            x: line.width - 120 - width / 2
            height: line.height
            text: line.won
            size: line.size
            color: line.dim ? Theme.textDim : Theme.accent
        }
    }

    ScrollList {
        anchors.fill: parent

        Cell {
            width: root.width
            height: matches.height + 24

            Column {
                id: matches

                y: 12

                Line { title: "MATCHES"; played: "PLAYED"; won: "WON"; dim: true }
                Line { title: "Single player"; played: root.singlePlayed; won: root.singleWon }
                Line { title: "Online"; played: root.multiplayerPlayed; won: root.multiplayerWon }
                Line { title: "Private room"; played: root.privatePlayed; won: root.privateWon }
                Line { title: "Local network"; played: root.lanPlayed; won: root.lanWon }
            }
        }
        Cell {
            width: root.width
            height: challenges.height + 24

            Column {
                id: challenges

                y: 12

                Line { title: "CHALLENGES"; played: "JOINED"; won: "WON"; dim: true }
                Repeater {
                    model: root.challengeTitle.length

                    Line {
                        required property int index

                        title: root.challengeTitle[index]
                        played: root.challengePlayed[index]
                        won: root.challengeWon[index]
                    }
                }
            }
        }
    }
}
