pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The multiplier cards for the next match, with a slot to add one.
ItemMultipliersHandler {
    id: root

    itemRef: cards
    addSlot: slot
    messageIfNoMultiplier: hint
    allowEdit: true
    allowRecreationOnEnable: true
    width: 984
    height: 190

    Cell { anchors.fill: parent }
    Column {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label { text: "MULTIPLIERS"; size: 32; color: Theme.accent; font.letterSpacing: 2 }
        Caption { id: hint; text: "Earn more cash or XP" }
        Caption { visible: !hint.visible; text: "Spent on the next match" }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Row { spacing: 16; RowTemplate { id: cards; MultiplierSlot {} } }
        MultiplierSlot { id: slot }
    }
}
