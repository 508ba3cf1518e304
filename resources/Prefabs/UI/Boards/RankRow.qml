import QtQuick
import Orvane

LeaderboardPlayerUI {
    id: root

    readonly property bool hasMedal: place >= 1 && place <= 3
    readonly property color medal: ["#F4C74B", "#CBD6DD", "#DB9560"][place - 1] ?? Theme.well

    profile: face
    reward: prize
    height: 144

    Cell {
        anchors.fill: parent
        highlighted: root.isOwn
        color: root.hasMedal ? Qt.alpha(root.medal, 0.16) : Theme.cell
    }
    Rectangle {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: width
        radius: width / 2
        color: root.medal
        border.width: root.hasMedal ? 5 : 0
        border.color: Qt.darker(root.medal, 1.35)

        Label {
            anchors.fill: parent
            text: root.rank
            size: root.hasMedal ? 40 : 34
            color: root.hasMedal ? Theme.textDark : Theme.text
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ProfileAvatar { id: face; x: 130; anchors.verticalCenter: parent.verticalCenter; width: 100 }
    Column {
        x: 256
        anchors.verticalCenter: parent.verticalCenter
        width: prize.x - x - 16

        Label { width: parent.width; text: face.nameText; fontSizeMode: Text.HorizontalFit }
        Row {
            spacing: 10
            Label { id: count; text: root.wins; size: 36; color: Theme.accent }
            Caption { anchors.baseline: count.baseline; text: root.wins === "1" ? "WIN" : "WINS" }
        }
    }
    RankReward { id: prize; x: root.width - width - 28; anchors.verticalCenter: parent.verticalCenter }
}
