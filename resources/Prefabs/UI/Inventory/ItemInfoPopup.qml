import QtQuick
import Orvane as Game

Game.ItemInfoPopup {
    card: dialog
    anchors.fill: parent

    ItemDialog { id: dialog }
}
