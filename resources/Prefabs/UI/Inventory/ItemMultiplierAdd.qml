import QtQuick
import Orvane

ItemMultiplierAddUI {
    itemRef: cards
    anchors.fill: parent

    Dialog {
        title: "PICK A CARD"
        sheetWidth: 1020

        RichLabel { width: parent.width; markup: "It is spent when the match begins."; color: Theme.textDim }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            RowTemplate { id: cards; ItemTile {} }
        }
    }
}
