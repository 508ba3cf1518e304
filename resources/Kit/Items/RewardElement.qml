pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A reward bundle as a row of pictures with their counts. It is as large as what it shows.
RewardElementUI {
    id: root

    // The side of one picture.
    property real cellSize: 96
    property real spacing: cellSize / 6
    // More cells than this go on further rows.
    property int columns: 12

    item: items
    emoticon: emoticons
    implicitWidth: grid.width
    implicitHeight: grid.height

    Grid {
        id: grid

        anchors.centerIn: parent
        columns: root.columns
        spacing: root.spacing

        Column {
            visible: root.coinsAmount > 0
            width: Math.max(root.cellSize, amount.implicitWidth)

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
        RowTemplate { id: items; ItemCount { width: root.cellSize } }
        RowTemplate { id: emoticons; EmoticonCardCell { width: root.cellSize } }
    }
}
