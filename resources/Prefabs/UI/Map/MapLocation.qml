import QtQuick
import Orvane

MapLocationUI {
    id: root

    frame: prize.frame
    anchors.fill: parent

    Dialog {
        title: "LOCATION " + root.number

        LocationPrize { id: prize; width: parent.width; coins: root.coins }

        Column {
            width: parent.width
            spacing: 20

            Label {
                width: parent.width
                text: "Wins"
                color: Theme.textDim
                Label { anchors.right: parent.right; text: root.wins }
            }
            ProgressBar { width: parent.width; value: root.progress }
            Label {
                width: parent.width
                height: 72
                text: "Times completed"
                color: Theme.textDim
                Label { anchors.right: parent.right; height: parent.height; text: root.finished }
            }
            Label {
                width: parent.width
                text: "Entry fee for each match"
                color: Theme.textDim
                Amount { anchors.right: parent.right; currency: "Coins"; text: root.entryfee }
            }
        }

        PushButton { objectName: "Play"; width: parent.width; height: 144; text: "PLAY"; tone: Theme.gold }
    }
}
