import QtQuick
import Orvane

ChallengeRewardPopup {
    canvasGroup: frame.panel
    reward: bundle
    anchors.fill: parent

    RewardFrame {
        id: frame

        title: "CHALLENGE REWARD"

        RichLabel { z: 1; width: parent.width; markup: "Here's what you have earned."; size: 44 }
        Item {
            width: parent.width
            height: Math.max(380, bundle.height)

            Rays { width: 680; opacity: 0.35 }
            RewardElement { id: bundle; anchors.centerIn: parent; cellSize: 176; columns: 4 }
        }
    }
}
