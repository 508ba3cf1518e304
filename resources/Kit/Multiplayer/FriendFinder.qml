pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The friends who are online, in a row that ends with the ways to find more.
MultiplayerFriendFinder {
    id: root

    // On the local network people come by themselves.
    property bool local

    friendRef: rows
    allowFB: !local
    noFriendsOnlineString: local ? "NO PLAYERS YET" : "NO FRIENDS ONLINE"
    friendAvailableString: local ? "INVITE PLAYERS" : "INVITE FRIENDS"
    implicitHeight: 310

    component Way: RoundButton {
        id: way

        property string title

        width: 116
        color: Theme.teal.bottom

        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: way.height + 20; text: way.title }
    }

    Section { title: root.loader ? "LOOKING FOR FRIENDS" : root.friendInviteText }
    Spinner { x: root.width - 84; y: 22; size: 52; visible: root.loader }

    Flickable {
        x: 12
        y: 84
        width: (root.local ? root.width - 12 : ways.x - 36) - x
        height: root.height - y
        contentWidth: cards.width
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        clip: true

        Row {
            id: cards

            RowTemplate {
                id: rows

                ProfileInviteFriendDisplayUI {
                    id: card

                    avatarFrame: face.frame
                    width: 184
                    height: 210
                    opacity: IsInvited ? 0.5 : 1

                    AvatarFace { id: face; card: card; x: 34; y: 20; width: 116 }
                    Rectangle {
                        x: 122; y: 106; width: 32; height: 32; radius: 16
                        color: Theme.good
                        border.width: 4
                        border.color: Theme.groundBottom
                    }
                    Label {
                        x: 4
                        y: 156
                        width: card.width - 8
                        text: card.nameText
                        size: Theme.fontSmall
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    Label {
        x: 36
        y: 96
        width: (root.local ? root.width : ways.x) - 2 * x
        height: 170
        visible: !root.HasAnyOnlineFriend && !root.loader
        text: root.local ? "People on your network show up here once they join. Tap a seat to let them in."
                         : "Send someone your link, or add them by their user ID."
        size: 34
        color: Theme.textDim
        wrapMode: Text.Wrap
    }

    Row {
        id: ways

        x: root.width - width - 52
        y: 104
        visible: !root.local
        spacing: 56

        Way { objectName: "ShareLink"; icon: "Send"; title: "Share link" }
        Way { objectName: "AddFriend"; icon: "Plus"; title: "Add by ID" }
    }
}
