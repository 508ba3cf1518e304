import QtQuick
import Orvane

// A lobby's seat: free, waiting for an answer, taken or ready.
ProfileInviteFriendDisplayUI {
    id: root

    // Empty for a seat that the host cannot give away.
    property string buttonName
    property bool teams
    property bool friendly
    // What a free seat that the host can give away offers.
    property string freeText: "Invite a friend"

    avatarFrame: face.frame
    width: 170
    height: width

    AvatarFace { id: face; card: root; anchors.fill: parent; showsLock: false }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 7
        visible: root.lockIcon || (root.plusSign && !root.IsInvited)
        radius: width / 2
        color: button.pressed || root.lockIcon ? Theme.teal.lip : Theme.teal.bottom

        Icon { anchors.centerIn: parent; visible: !root.lockIcon; name: "Plus"; size: 84 }
        Spinner { anchors.centerIn: parent; visible: root.lockIcon; size: 90 }
    }
    Rectangle {
        x: root.width - 44
        y: -8
        width: 64
        height: 64
        radius: 32
        visible: root.IsReady
        color: Theme.felt
        border.width: 4
        border.color: Theme.text

        Icon { anchors.centerIn: parent; name: "Check"; size: 38 }
    }
    NamePlate {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height + 22
        name: root.nameText
        placeholder: root.buttonName === "" ? "Opponent" : root.lockIcon ? "Inviting…"
                   : root.IsInvited ? "Open seat" : root.freeText
        teams: root.teams
        friendly: root.friendly
    }
    Button {
        id: button

        objectName: root.buttonName
        anchors.fill: plate
        anchors.topMargin: -plate.y
        visible: root.buttonName !== ""
        interactable: !root.IsInvited
    }
}
