pragma ComponentBehavior: Bound
import QtQuick
import Orvane

ChallengeUI {
    id: root

    reward: total
    earned: soFar
    lineInProgressBar: ticks
    rewardInProgressBar: milestones
    anchors.fill: parent

    Page {
        title: "CHALLENGE"

        Button { objectName: "HideProgressRewards"; anchors.fill: parent }

        Column {
            id: cards

            // Negative on a short screen with a banner.
            readonly property real slack: parent.height - 1500

            width: parent.width
            spacing: Theme.gap + slack * 0.03

            ChallengeCard {
                width: parent.width
                height: 400 + cards.slack * 0.1
                challengeId: root.challengeId
                title: root.title
                description: root.description
                tint: root.colorBg

                Caption { x: 40; anchors.verticalCenter: total.verticalCenter; text: "TOTAL\nREWARD"; color: Theme.text }
                Bundle { id: total; inset: 216; y: parent.height * 0.76 - height / 2 }
            }

            Cell {
                width: parent.width
                height: 560 + cards.slack * 0.25

                Row {
                    x: 40
                    y: 28
                    spacing: 16

                    Caption { height: 80; text: "WINS" }
                    Label { height: 80; text: root.wins; size: Theme.fontTitle; color: Theme.accent }
                    Label { height: 80; text: "/ " + root.targetWin; color: Theme.textDim }
                }
                Row {
                    x: parent.width - width - 40
                    y: 28
                    spacing: 14

                    Caption { height: 80; text: "CHANCES" }
                    Repeater {
                        model: root.lossMarkers

                        Rectangle {
                            id: chance

                            required property int index
                            readonly property bool spent: index < root.spentChances

                            width: 80
                            height: width
                            radius: width / 2
                            color: spent ? Theme.bad : Theme.well

                            Emoji { anchors.centerIn: parent; visible: !chance.spent; size: 58; text: "💚" }
                            Icon { anchors.centerIn: parent; visible: chance.spent; name: "Close"; size: 48 }
                        }
                    }
                }
                Caption {
                    id: hint

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 160 + cards.slack * 0.08
                    text: "Tap a gift to see what it pays."
                }

                ProgressBar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: -20
                    y: 410 + cards.slack * 0.12
                    width: 1000
                    height: 40
                    scale: 0.86
                    value: root.barIncreased
                    fill: Theme.good

                    ProgressBar { anchors.fill: parent; color: "transparent"; value: root.bar }
                    RowTemplate { id: ticks; Rectangle { x: -2; width: 4; height: 40; visible: x > 0; color: Theme.groundBottom } }
                    RowTemplate { id: milestones; Milestone { wins: root.wins; onShowsRewardChanged: hint.visible = !showsReward } }
                }
            }

            Cell {
                width: parent.width
                height: 210 + cards.slack * 0.16
                highlighted: root.hasEarned && root.playButtonName === "Collect"

                Caption { x: 40; anchors.verticalCenter: parent.verticalCenter; text: "EARNED"; color: Theme.text }
                Bundle { id: soFar; inset: 216; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    x: 216
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.hasEarned
                    text: "Reach a gift on the bar to earn it."
                    size: 34
                    color: Theme.textDim
                }
            }
        }

        Column {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: root.paidButtonDesc
                size: 34
            }
            PushButton {
                objectName: "Join"
                visible: text !== ""
                width: 760
                height: 150
                text: root.paidButtonText
                picture: "qrc:/Art/Currency/Coins.svg"
                tone: Theme.gold
            }
            PushButton {
                objectName: root.playButtonName
                visible: root.playButtonName !== ""
                width: 760
                height: 150
                interactable: root.playButtonEnabled
                text: root.playButtonText
                tone: Theme.gold
            }
        }
    }
}
