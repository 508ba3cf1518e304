import QtQuick
import Orvane

DeckBackSelectedUI {
    displayUIs: fan.cards
    width: 984
    height: 260

    Section { title: "DECK BACK" }
    DeckBackFan { id: fan; anchors.centerIn: parent; cardWidth: 140 }
    PushButton {
        objectName: "DeckBacks"
        x: parent.width - width - 24
        y: 20
        width: 220
        height: Theme.touch
        text: "CHANGE"
    }
}
