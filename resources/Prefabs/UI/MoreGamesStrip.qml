pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MoreGamesSubUI {
    gameRef: games
    implicitHeight: icons.height

    Grid {
        id: icons

        columns: 3
        spacing: Theme.gap

        RowTemplate {
            id: games

            MoreGamesElementUI {
                id: game

                width: 312
                height: 232

                TileButton {
                    objectName: "Download"
                    anchors.fill: parent
                    text: game.nameText
                    emoji: String(game.icon) ? "" : "🎮"

                    Image { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 120; height: 120; source: game.icon }
                }
            }
        }
    }
}
