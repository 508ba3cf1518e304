pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MoreGamesUI {
    id: root

    gameRef: games
    anchors.fill: parent

    Page {
        title: "MORE GAMES"

        ScrollList {
            id: list

            anchors.fill: parent
            busy: root.loader
            emptyEmoji: "🎮"
            emptyText: "There are no other games just now."

            RowTemplate {
                id: games

                MoreGamesElementUI {
                    id: game

                    width: list.cellWidth
                    height: 600

                    Cell { anchors.fill: parent }
                    Rectangle {
                        x: Theme.gap
                        y: Theme.gap
                        width: game.width - 2 * x
                        height: 416
                        color: Theme.well

                        Emoji { anchors.centerIn: parent; size: 200; text: "🎮"; visible: !game.loader }
                        Spinner { anchors.centerIn: parent; visible: game.loader }
                        Image { anchors.fill: parent; source: game.logo; fillMode: Image.PreserveAspectCrop }
                    }
                    Label { x: 40; y: 464; width: 560; height: 112; text: game.nameText; size: Theme.fontLarge }
                    PushButton {
                        objectName: "Download"
                        x: game.width - width - Theme.gap
                        y: 464
                        width: 340
                        height: 112
                        text: "DOWNLOAD"
                    }
                }
            }
        }
    }
}
