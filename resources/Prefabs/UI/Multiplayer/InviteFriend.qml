pragma ComponentBehavior: Bound
import QtQuick
import Orvane

InviteFriendUI {
    friendRef: rows
    anchors.fill: parent

    Dialog {
        title: "WHO SITS HERE?"

        ScrollList {
            id: list

            width: parent.width
            height: 720
            emptyEmoji: "💤"
            emptyText: "Nobody is online to invite right now."

            RowTemplate {
                id: rows

                ProfileInviteFriendDisplayUI {
                    id: row

                    avatarFrame: face.frame
                    width: list.cellWidth
                    height: 168

                    Cell { anchors.fill: parent }
                    AvatarFace { id: face; card: row; x: 32; y: 26; width: 116 }
                    Label { x: 184; width: invite.x - x - 16; height: row.height; text: row.nameText; size: 42 }
                    PushButton {
                        id: invite

                        objectName: "Friend:" + row.nameText
                        x: row.width - width - 28
                        anchors.verticalCenter: parent.verticalCenter
                        width: 250
                        height: 104
                        text: row.plusSign ? "INVITE" : "INVITED"
                        interactable: !row.IsInvited
                    }
                }
            }
        }
    }
}
