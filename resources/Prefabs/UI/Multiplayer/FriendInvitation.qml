import QtQuick
import Orvane

FriendInvitationUI {
    id: root

    profile: inviter
    anchors.fill: parent

    // Only the panel takes touches: a match below it goes on.
    PointerArea {
        id: panel

        x: 28
        y: Display.safeTop + 28 - root.slide * (height + Display.safeTop + 28)
        width: root.width - 2 * x
        height: 430

        Panel { anchors.fill: parent }
        ProfileAvatar { id: inviter; x: 56; y: 60; width: 160 }
        RichLabel {
            x: 260
            y: 30
            width: panel.width - x - 130
            height: 220
            markup: root.message
            horizontalAlignment: Text.AlignLeft
            clip: true
        }
        RoundButton { objectName: "Close"; x: panel.width - width - 24; y: 24; width: Theme.touch; icon: "Close" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - 40
            spacing: 32

            PushButton { objectName: "Reject"; width: 450; height: 120; text: root.rejectText; tone: Theme.slate }
            PushButton { objectName: "Accept"; width: 450; height: 120; text: "ACCEPT"; tone: Theme.gold }
        }
    }
}
