import QtQuick
import Orvane

MapRewardPopup {
    id: root

    canvasGroup: sheet
    frame: prize.frame
    anchors.fill: parent

    Shade {}

    Sheet {
        id: sheet

        title: "LOCATION COMPLETE!"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: width; source: "qrc:/Art/Map/Star.svg" }
        LocationPrize { id: prize; width: parent.width; coins: root.coins }
        Row {
            spacing: 40

            PushButton { objectName: "Close"; width: 380; text: "CLOSE"; tone: Theme.slate }
            PushButton { objectName: "Apply"; width: 380; text: "WEAR FRAME"; tone: Theme.gold }
        }
    }
}
