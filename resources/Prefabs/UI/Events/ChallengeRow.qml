import QtQuick
import Orvane

EventChallengeElementUI {
    id: root

    reward: total
    height: 410

    ChallengeCard {
        anchors.fill: parent
        challengeId: root.challengeId
        title: root.title
        description: root.description
        tint: root.color
        highlighted: root.joined
    }

    Bundle { id: total; inset: 32; anchors.verticalCenter: action.verticalCenter; size: 92 }

    Item {
        id: action

        x: root.width - width - 32
        y: root.height - height - 40
        width: root.joined ? 480 : 420
        height: 108

        PushButton {
            id: enter

            objectName: "Enter"
            anchors.fill: parent
            visible: !root.locked
            tone: root.joined ? Theme.teal : Theme.gold

            RichLabel {
                anchors.centerIn: parent
                markup: root.playButtonText
                size: root.joined ? 32 : 40
                // The tone's own ink: gold text was lost on the teal of the warm themes.
                color: enter.shownTone.ink
            }
        }
        PushButton {
            objectName: "Unlock"
            anchors.fill: parent
            visible: root.locked
            text: root.unlockButtonText
            picture: "qrc:/Art/Currency/Cash.svg"
            tone: Theme.slate
        }
    }
}
