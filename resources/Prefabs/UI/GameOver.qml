pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Match"

GameOverUI {
    id: root

    wayOut: "Home"
    earnedText: "EARNED"
    freeRewardText: "WATCH AD TO EARN 5 TIMES MORE"
    cashWon: cash
    coinsWon: coins
    cashMultiplier: cashCard
    xpMultiplier: xpCard
    vsObject: versus
    playAgain: again
    profiles: [own.face, next.face, opposite.face, last.face]
    chatBubbles: [own.bubble, next.bubble, opposite.bubble, last.bubble]
    anchors.fill: parent

    component ResultSeat: Item {
        property alias face: face
        property alias bubble: bubble

        SeatFace { id: face }
        Bubble { id: bubble; x: -width / 2; y: -170; visible: false; text: "Play again?" }
    }
    component Earning: CountAnimation {
        id: earning

        property string currency

        width: 400
        height: 110

        Amount { anchors.centerIn: parent; currency: earning.currency; text: earning.label; size: Theme.fontTitle }
    }

    PointerArea {
        anchors.fill: parent

        Ground { anchors.fill: parent }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.bottomInset / 2
        width: parent.width - 2 * Theme.margin
        spacing: 32

        Item {
            width: parent.width
            height: 380

            Picture {
                anchors.centerIn: parent
                width: 1000
                height: 1000
                visible: root.won
                source: "qrc:/Art/Glow.svg"
            }
            Emoji { anchors.horizontalCenter: parent.horizontalCenter; visible: root.won; size: 230; text: "🏆" }
            CardRow { anchors.horizontalCenter: parent.horizontalCenter; y: 20; visible: !root.won; names: "C2 D7 SJ"; cardWidth: 140; rotation: -6 }
            Heading {
                y: 226
                width: parent.width
                text: root.statusText
                size: 124
                color: root.won ? Theme.gold.top : Theme.textDim
                style: Text.Raised
                styleColor: root.won ? Theme.gold.lip : Theme.slate.lip
            }
        }

        // Teams stand together: the player and the partner on the left.
        Item {
            id: seats

            readonly property bool duel: root.seatCount === 2
            readonly property real inner: versus.visible ? 170 : 123

            width: parent.width
            height: 320

            Item {
                x: seats.width / 2
                y: 150

                ResultSeat { id: own; x: seats.duel ? -240 : -385 }
                ResultSeat { id: opposite; visible: !seats.duel; x: versus.visible ? -seats.inner : seats.inner }
                ResultSeat { id: next; x: seats.duel ? 240 : versus.visible ? seats.inner : -seats.inner }
                ResultSeat { id: last; visible: !seats.duel; x: 385 }
                Heading { id: versus; anchors.centerIn: parent; text: "VS"; color: Theme.accent }
            }
        }

        Cell {
            width: parent.width
            height: 376

            RichLabel { y: 28; width: parent.width; markup: root.earnedText; color: Theme.textDim }
            MultiplierBadge { id: cashCard; x: 28; y: 14 }
            MultiplierBadge { id: xpCard; x: parent.width - width - 40; y: 14 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90

                Earning { id: cash; currency: "Cash" }
                Earning { id: coins; currency: "Coins" }
            }
            RichLabel { x: 48; y: 236; markup: root.levelText; wrapMode: Text.NoWrap }
            RichLabel { x: parent.width - width - 48; y: 240; markup: root.expText; size: 32; wrapMode: Text.NoWrap }
            ProgressBar { id: gain; x: 48; y: 300; width: parent.width - 96; height: 34; value: root.expBarInc; fill: Theme.good }
            ProgressBar { anchors.fill: gain; value: root.expBar; color: "transparent" }
        }

        PushButton { objectName: "FreeReward"; width: parent.width; emoji: "🎬"; text: root.freeRewardText; fontSize: 36 }

        Row {
            spacing: Theme.gap
            enabled: !root.owesReward

            PushButton {
                objectName: "Home"
                width: again.visible ? 360 : 984
                height: 148
                text: "HOME"
                tone: again.visible ? Theme.slate : Theme.gold
            }
            PushButton { id: again; objectName: "PlayAgain"; width: 600; height: 148; text: "PLAY AGAIN"; tone: Theme.gold }
        }
    }
}
