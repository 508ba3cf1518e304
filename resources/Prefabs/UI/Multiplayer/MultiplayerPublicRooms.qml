pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MultiplayerPublicRoomsUI {
    id: root

    roomRef: cards
    createButton: create
    anchors.fill: parent

    Page {
        title: "PUBLIC ROOMS"

        Caption { id: hint; width: parent.width; text: root.loadingText; size: 30; horizontalAlignment: Text.AlignHCenter }

        ScrollList {
            id: list

            anchors.fill: parent
            anchors.topMargin: hint.height + Theme.gap
            anchors.bottomMargin: actions.height + 32
            busy: root.loader

            RowTemplate { id: cards; PublicRoomCard { width: list.cellWidth; enabled: !root.loader; opacity: enabled ? 1 : 0.4 } }
        }

        Row {
            id: actions

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            enabled: !root.loader
            spacing: Theme.gap

            PushButton { objectName: "Leave"; visible: root.canLeave; width: 340; height: 150; text: "LEAVE"; tone: Theme.slate }
            PushButton { id: create; width: 620; height: 150; text: root.createButtonText; tone: Theme.gold }
        }
    }
}
