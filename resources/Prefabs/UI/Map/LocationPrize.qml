import QtQuick
import Orvane

// What a location pays: its coins and its avatar frame.
Row {
    id: root

    property string coins
    readonly property alias frame: frameDisplay
    readonly property real cellWidth: (width - spacing) / 2

    spacing: Theme.gap

    Cell {
        width: root.cellWidth
        height: 340

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 52; width: 180; height: width; source: "qrc:/Art/Currency/Coins.svg" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 266; text: root.coins; color: Theme.accent }
    }
    Cell {
        width: root.cellWidth
        height: 340

        FrameDisplay { id: frameDisplay; anchors.horizontalCenter: parent.horizontalCenter; y: 27; width: 230 }
        Emoji { anchors.centerIn: frameDisplay; size: 110; text: "👤"; opacity: 0.6 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 266; text: "Avatar frame" }
    }
}
