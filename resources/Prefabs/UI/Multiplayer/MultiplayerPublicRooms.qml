pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MultiplayerPublicRoomsUI {
    id: root

    roomRef: cards
    createButton: create
    listScroll: list.view.contentY
    listHeight: list.height
    rowPitch: 500 + list.spacing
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
            rowsFrom: root.rowsFrom
            rowsHeight: root.rowsHeight

            RowTemplate { id: cards; PublicRoomCard { width: list.cellWidth; height: 500; enabled: !root.loader; opacity: enabled ? 1 : 0.4 } }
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
