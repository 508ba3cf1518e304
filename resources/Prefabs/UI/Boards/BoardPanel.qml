import QtQuick
import Orvane

LeaderboardElementUI {
    id: root

    // What a player does to get on this board.
    property string hint

    list: ranking
    anchors.fill: parent
    visible: false

    RichLabel { id: clock; width: root.width; height: 84; markup: root.timer; size: 34; color: Theme.accent }
    RankingList {
        id: ranking

        y: clock.height
        width: root.width
        height: (offer.visible ? offer.y - Theme.gap : root.height) - y
        emptyText: "No players yet.\n" + root.hint + " to take first place!"
    }
    Cell {
        id: offer

        anchors.bottom: parent.bottom
        visible: root.offersRegistration
        width: root.width
        height: 168
        color: Theme.well

        Label {
            x: 40
            width: join.x - x - Theme.gap
            height: offer.height
            text: "Register to have your wins counted and earn rewards."
            size: 34
            wrapMode: Text.Wrap
        }
        PushButton {
            id: join
            objectName: "Register"
            x: offer.width - width - 28
            anchors.verticalCenter: parent.verticalCenter
            width: 320
            height: 112
            text: "REGISTER"
            tone: Theme.gold
        }
    }
}
