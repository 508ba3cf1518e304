pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A rank's scratch cards and coins in a row. It is as large as what it shows.
LeaderboardRewardElementUI {
    id: root

    property real cellSize: 68

    item: items
    implicitWidth: cells.width
    implicitHeight: cells.height

    Row {
        id: cells

        spacing: root.cellSize / 8

        Row {
            spacing: cells.spacing
            RowTemplate { id: items; ItemCount { width: root.cellSize } }
        }
        Column {
            visible: root.coins !== ""
            width: Math.max(root.cellSize * 1.15, amount.implicitWidth)

            Item {
                width: parent.width
                height: root.cellSize
                Picture { anchors.centerIn: parent; width: root.cellSize * 0.8; height: width; source: "qrc:/Art/Currency/Coins.svg" }
            }
            Label {
                id: amount
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.coins
                size: Math.max(Theme.fontSmall, root.cellSize * 0.26)
            }
        }
    }
}
