import QtQuick
import Orvane

// The items that the player holds, and the way to the store.
ItemsInventoryUI {
    id: root

    barRef: rows
    controlHeight: true
    width: 984
    height: 148

    Section { title: "INVENTORY"; note: root.isEmpty ? "Nothing here yet" : "" }
    PushButton { objectName: "More"; x: root.width - width - 30; y: 24; width: 260; height: Theme.touch; text: "STORE" }
    Column {
        x: 30
        y: 140

        RowTemplate {
            id: rows

            Row {
                height: 280
                spacing: 20

                ItemTile {}
                ItemTile {}
                ItemTile {}
                ItemTile {}
            }
        }
    }
}
