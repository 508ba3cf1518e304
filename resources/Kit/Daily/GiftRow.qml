pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The contents of a DailyGift, side by side.
Row {
    id: root

    property var contents: []
    property real cellSize: 120

    spacing: cellSize / 6

    Repeater {
        model: root.contents

        Column {
            id: cell

            required property var modelData

            spacing: 4

            Picture { width: root.cellSize; height: width; source: cell.modelData.icon }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: cell.modelData.amount; size: 34 }
        }
    }
}
