import QtQuick
import Orvane as Game

Game.ScratchCardInfoPopup {
    id: root

    component ScratchButton: Game.PushButton {
        objectName: "Scratch"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        tone: Game.Theme.gold
    }

    card: dialog
    scratchFree: free
    scratchPaid: paid
    anchors.fill: parent

    ItemDialog {
        id: dialog

        ScratchButton { id: free; text: "SCRATCH FOR FREE" }
        ScratchButton { id: paid; text: root.scratchPaidText; picture: root.currencyIcon }
    }
}
