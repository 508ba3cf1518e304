pragma ComponentBehavior: Bound
import QtQuick
import Orvane

LiveChatPopup {
    id: root

    profile: partner
    block: blockButton
    unblock: unblockButton
    leftRef: received
    rightRef: sent
    centerRef: notices
    input: field
    send: sendButton
    anchors.fill: parent

    Shade {}

    Panel {
        id: frame

        // Lifted, it grows shorter rather than push its header off the screen.
        readonly property real lowerEdge: root.height / 2 + 750 - root.lift

        x: Theme.gap
        y: Math.max(Display.safeTop + Theme.gap, lowerEdge - 1500)
        width: root.width - 2 * x
        height: lowerEdge - y

        ProfileCard { id: partner; x: 44; y: 36; width: 560; height: 120; showsLevel: false }
        PushButton {
            id: blockButton

            objectName: "Block"
            anchors.right: close.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: partner.verticalCenter
            width: 240
            height: Theme.touch
            text: "BLOCK"
            tone: Theme.slate
        }
        PushButton {
            id: unblockButton

            objectName: "Unblock"
            anchors.fill: blockButton
            visible: false
            text: "UNBLOCK"
            tone: Theme.red
        }
        RoundButton {
            id: close

            objectName: "Close"
            x: frame.width - width - 32
            anchors.verticalCenter: partner.verticalCenter
            width: Theme.touch
            icon: "Close"
        }
        Rectangle { id: rule; x: list.x; y: 188; width: list.width; height: 3; color: Theme.line }

        ScrollList {
            id: list

            // Grows with every bubble, and whenever the keyboard or the input takes room.
            readonly property real endY: Math.max(0, view.contentHeight - height)

            x: 32
            anchors.top: rule.bottom
            anchors.bottom: field.top
            anchors.margins: Theme.gap
            width: frame.width - 2 * x
            spacing: 16
            emptyEmoji: "👋"
            emptyText: "No messages yet. Say hello!"
            onEndYChanged: view.contentY = endY

            RowTemplate {
                id: received
                LiveChatBubble { width: list.cellWidth; side: 0; color: Theme.paper; ink: Theme.slate.lip }
            }
            RowTemplate {
                id: sent
                LiveChatBubble { width: list.cellWidth; side: 1; color: Theme.teal.bottom }
            }
            RowTemplate {
                id: notices
                LiveChatBubble { width: list.cellWidth; side: 0.5; color: Theme.well; ink: Theme.accent }
            }
        }

        TextField {
            id: field

            objectName: "Message"
            x: list.x
            y: frame.height - height - 32
            width: sendButton.x - x - 16
            height: Math.min(Math.max(100, textHeight + 15), 300)
            opacity: interactable ? 1 : 0.4
            placeholder: "Type a message…"
            wrapMode: TextInput.Wrap
        }
        RoundButton {
            id: sendButton

            objectName: "Send"
            x: frame.width - width - 32
            anchors.bottom: field.bottom
            width: 100
            color: Theme.teal.bottom
            icon: "Send"
        }
    }
}
