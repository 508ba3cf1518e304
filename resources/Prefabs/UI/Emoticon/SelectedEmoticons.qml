pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

EmoticonsSelectedUI {
    id: root

    property alias offersMore: frame.offersMore

    barRef: rows
    controlHeight: true
    width: 984
    height: 144

    SelectionFrame { id: frame; count: root.selectedCount; limit: root.maxAllowed; title: "EMOTICONS" }
    Column {
        y: 136
        width: root.width

        RowTemplate {
            id: rows

            Row {
                x: (root.width - width) / 2
                height: 238
                spacing: 20

                Repeater { model: 4; EmoticonDisplay { width: 218 } }
            }
        }
    }
}
