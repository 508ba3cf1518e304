pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

ChatSelectedMessagesUI {
    id: root

    property alias offersMore: frame.offersMore

    barRef: rows
    controlHeight: true
    width: 984
    height: 148

    SelectionFrame { id: frame; count: root.selectedCount; limit: root.maxAllowed; title: "QUICK CHAT" }
    Column {
        x: 26
        y: 136

        RowTemplate {
            id: rows

            Row {
                height: 104
                spacing: 16

                Repeater { model: 3; ChatMessageDisplay { width: 300; height: 88 } }
            }
        }
    }
}
