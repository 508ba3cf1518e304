import QtQuick
import Orvane

AddFriendUI {
    id: root

    userId: field
    profile: found
    anchors.fill: parent

    Page {
        title: "ADD FRIEND"

        Column {
            y: Theme.gap
            width: parent.width
            spacing: 48

            Cell {
                width: parent.width
                height: 520
                highlighted: root.isFound

                Column {
                    anchors.centerIn: parent
                    visible: !root.isFound
                    spacing: 32

                    Emoji { anchors.horizontalCenter: parent.horizontalCenter; size: 200; text: "🤝" }
                    RichLabel {
                        width: 840
                        markup: "Ask your friend to share the <color=#E2CF71>User ID</color> from their profile, and enter it here."
                        size: 42
                    }
                }
                Column {
                    anchors.centerIn: parent
                    visible: root.isFound
                    spacing: 52

                    ProfileAvatar { id: found; anchors.horizontalCenter: parent.horizontalCenter; width: 260 }
                    Heading { width: 840; text: found.nameText }
                }
            }
            TextField {
                id: field

                objectName: "UserId"
                width: parent.width
                placeholder: "User ID"
                interactable: !root.isFound
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            PushButton {
                objectName: root.isFound ? "Confirm" : "Search"
                width: parent.width
                height: 140
                text: root.isFound ? "ADD FRIEND" : "SEARCH"
                tone: Theme.gold
                interactable: !root.loader
            }
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: root.loader }
            RichLabel {
                width: parent.width
                visible: !root.loader && !root.isFound
                markup: "Only a player who is online can be found."
                color: Theme.textDim
            }
        }
    }
}
