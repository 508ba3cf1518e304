import QtQuick
import Orvane
import "../Cosmetics"

DeckBackUnlockUI {
    card: dialog
    displayUI: fan.cards
    anchors.fill: parent

    UnlockDialog {
        id: dialog

        title: "DECK BACK"

        DeckBackFan { id: fan; anchors.centerIn: parent }
    }
}
