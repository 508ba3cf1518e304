pragma ComponentBehavior: Bound
import QtQuick
import Orvane

LiveChatHandler {
    id: root

    panel: drawer
    friendRef: cards
    anchors.fill: parent

    // A tap beside the panel hides it too.
    Button {
        objectName: "Hide"
        anchors.fill: parent
        visible: drawer.visible

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
            opacity: 0.7 * (root.width - drawer.x) / drawer.width
        }
    }

    Item {
        id: drawer

        x: 780
        width: 300
        height: root.height
        visible: false

        PointerArea {
            y: Theme.titleBarHeight + Theme.gap
            width: parent.width
            height: parent.height - y - 294 - Theme.bottomInset

            // Its right corners lie beyond the screen.
            Panel { anchors.fill: parent; anchors.rightMargin: -radius }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                text: "LIVE CHAT"
                color: Theme.accent
                font.letterSpacing: 2
            }
            ScrollList {
                id: list

                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.topMargin: 112
                anchors.bottomMargin: hide.height + 2 * Theme.gap
                spacing: 16
                emptyEmoji: "👋"
                emptyText: "Friends appear here when they are online."

                RowTemplate { id: cards; LiveChatCard { width: list.cellWidth } }
            }
            RoundButton {
                id: hide

                objectName: "Hide"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - Theme.gap
                icon: "Next"
            }
        }
    }
}
