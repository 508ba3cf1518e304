import QtQuick
import Orvane

MultiplayerCustomRoomCardPopup {
    roomCard: card
    anchors.fill: parent

    Dialog {
        title: "PRIVATE ROOM"

        ItemCount { id: card; anchors.horizontalCenter: parent.horizontalCenter; width: 240 }
        RichLabel {
            width: parent.width
            markup: "A table for you and your friends. It takes one <color=#E2CF71>Room Card</color>, and only when the match starts."
        }
        PushButton {
            objectName: "Create"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            text: "CREATE ROOM"
            tone: Theme.gold
        }
    }
}
