import QtQuick
import Orvane

RewardPopupUI {
    id: root

    canvasGroup: frame.panel
    prizeView: prize
    description: "Well played! Here's your reward."
    anchors.fill: parent

    RewardFrame {
        id: frame

        title: "REWARD"

        RichLabel { z: 1; width: parent.width; markup: root.description; size: 44 }
        PrizeDisplay { id: prize; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
