import QtQuick
import Orvane

PublicRoomJoinedUI {
    id: root

    room: card
    leaveButton: action
    anchors.fill: parent

    Page {
        title: "YOUR ROOM"

        PublicRoomCard { id: card; y: Theme.gap; width: parent.width; visible: reward !== ""; showsTimer: root.finishedStatus === "" }

        Item {
            anchors.top: card.bottom
            anchors.bottom: action.top
            width: parent.width

            Picture {
                anchors.centerIn: parent
                visible: root.rewardObject
                width: 760
                height: width
                source: "qrc:/Art/Glow.svg"
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: Theme.gap

                Emoji {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 240
                    text: root.rewardObject ? "🏆" : root.descriptionText ? "⏳" : "🃏"
                }
                RichLabel { width: parent.width; visible: markup !== ""; markup: root.descriptionText; size: 42; color: Theme.textDim }
                Heading {
                    width: parent.width
                    visible: text !== ""
                    text: root.finishedStatus
                    size: Theme.fontHuge
                    color: root.rewardObject ? Theme.accent : Theme.textDim
                }
                Amount { anchors.horizontalCenter: parent.horizontalCenter; visible: root.rewardObject; currency: "Coins"; text: root.coinsText; size: 84 }
            }
        }

        PushButton {
            id: action

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 760
            height: 150
            tone: objectName === "Leave" ? Theme.red : Theme.gold

            RichLabel { anchors.fill: parent; markup: root.buttonText; size: action.fontSize; color: action.shownTone.ink; font.letterSpacing: 1.5 }
        }
    }
}
