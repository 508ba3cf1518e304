pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

DeckBackStore {
    barRef: rows
    selectedBorder: border
    anchors.fill: parent

    Item { visible: false; SelectedBorder { id: border } }
    Page {
        title: "DECK BACKS"

        ScrollList {
            anchors.fill: parent
            spacing: 0

            RowTemplate {
                id: rows

                Row {
                    padding: 24
                    spacing: 48

                    Repeater {
                        model: 3

                        DeckBackDisplay {
                            id: cell

                            width: 280
                            scale: button.pressed ? 0.96 : 1

                            PriceTag { entry: cell; anchors.horizontalCenter: parent.horizontalCenter; y: 300; scale: 1.15 }
                            Button { id: button; objectName: "DeckBack:" + cell.entryId; anchors.fill: parent }
                        }
                    }
                }
            }
        }
    }
}
