import QtQuick
import Orvane
import "Boards"

LeaderboardRewardPopup {
    id: root

    canvasGroup: frame.panel
    reward: prize
    anchors.fill: parent

    RewardFrame {
        id: frame

        title: "RANK REWARD"

        Item {
            width: parent.width
            height: 220

            Rays { anchors.centerIn: parent; width: 420; height: width }
            Emoji { anchors.centerIn: parent; size: 240; text: "🏆" }
        }
        RichLabel { width: parent.width; markup: root.description; size: 44 }
        RankReward { id: prize; anchors.horizontalCenter: parent.horizontalCenter; cellSize: 160 }
    }
}
