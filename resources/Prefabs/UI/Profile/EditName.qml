import QtQuick
import Orvane

EditNameUI {
    nameInput: name.field
    renameCard: card
    anchors.fill: parent

    Dialog {
        title: "CHANGE NAME"

        Entry {
            id: name
            name: "NewName"
            caption: "NEW NAME"
            placeholder: "What other players see"
        }
        ItemInventoryDisplayUI {
            id: card

            width: parent.width
            height: 170

            Cell { anchors.fill: parent }
            Picture { x: 24; y: 20; width: 130; height: 130; source: card.image }
            Column {
                x: 180
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Label { text: "Costs one Rename Card" }
                Label { text: "You have " + card.countText; size: 32; color: Theme.accent }
            }
        }
        PushButton { objectName: "Confirm"; width: parent.width; text: "RENAME"; tone: Theme.gold }
    }
}
