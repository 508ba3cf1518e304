import QtQuick
import Orvane

// A point on the bar, with a gift above it and its number of wins below.
ChallengeMilestoneUI {
    id: root

    property int wins
    readonly property bool reached: wins >= winsRequired

    reward: prize
    z: showsReward ? 2 : 1

    Rectangle { x: -3; y: -44; width: 6; height: 44; color: ring.border.color }
    Button {
        objectName: "Milestone"
        x: -width / 2
        y: -height - 36
        width: 124
        height: width

        Rectangle {
            id: ring
            anchors.fill: parent
            radius: width / 2
            color: root.reached ? Theme.teal.bottom : Theme.panelBottom
            border.width: 5
            border.color: root.reached ? Theme.good : Theme.accent
        }
        Emoji { anchors.centerIn: parent; visible: !root.reached; size: 84; text: "🎁" }
        Icon { anchors.centerIn: parent; visible: root.reached; name: "Check"; size: 72 }
    }
    Label { x: -width / 2; y: 52; text: root.winsRequired; size: 42 }

    Panel {
        x: Math.min(root.rewardShift - width / 2, 1060 - root.x - width)
        y: -height - 172
        width: Math.max(200, prize.width + 64)
        height: 200
        visible: root.showsReward

        Bundle { id: prize; anchors.centerIn: parent; size: 108 }
    }
}
