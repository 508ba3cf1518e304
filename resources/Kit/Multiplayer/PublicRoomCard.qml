pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A public room: who opened it and when it starts, the two teams on the felt, the prize and the fee.
PublicRoomElementUI {
    id: root

    // Off once the countdown no longer matters.
    property bool showsTimer: true

    profiles: [slot0, slot1, slot2, slot3]
    implicitWidth: 984
    implicitHeight: 500

    component Seat: ProfilePublicRoomDisplayUI {
        id: seat

        required property int slot

        inviteButton: join
        avatarFrame: face.frame
        width: 196
        height: 200

        AvatarFace { id: face; card: seat; x: 32; y: 12; width: 132; visible: !seat.plusSign }
        Rectangle {
            anchors.fill: face
            visible: seat.plusSign
            radius: width / 2
            color: Theme.well
            border.width: 4
            border.color: join.interactable ? Theme.accent : Theme.line
            scale: join.pressed ? 0.92 : 1

            Icon { anchors.centerIn: parent; name: "Plus"; size: 64; opacity: join.interactable ? 1 : 0.25 }
        }
        Label {
            anchors.bottom: parent.bottom
            width: parent.width
            text: !seat.plusSign ? seat.nameText : join.interactable ? "JOIN" : "Open"
            // Dim text is lost on the lighter felts; the faded plus already marks a closed seat.
            color: seat.plusSign && join.interactable ? Theme.feltInk : Theme.text
            size: 30
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
        Button { id: join; objectName: "Slot" + seat.slot; anchors.fill: parent }
    }

    Cell { anchors.fill: parent; highlighted: root.isOwn }

    RichLabel {
        x: 40
        width: root.width - clock.width - 90
        height: 104
        clip: true
        markup: root.gameType
        size: 36
        color: Theme.accent
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignLeft
    }
    Row {
        id: clock

        x: root.width - width - 40
        height: 104
        visible: root.showsTimer
        spacing: 14

        Caption { height: parent.height; visible: root.startsInImage; text: "STARTS IN"; size: 26 }
        Label { height: parent.height; width: Math.max(112, implicitWidth); text: root.timer; horizontalAlignment: Text.AlignRight }
    }

    Rectangle {
        id: felt

        x: 24
        y: 104
        width: root.width - 2 * x
        height: 264
        radius: Theme.radius
        border.width: 6
        border.color: Theme.rail
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltEdge }
        }

        Row {
            anchors.centerIn: parent

            Seat { id: slot0; slot: 0 }
            Seat { id: slot2; slot: 2 }
            Heading { width: 120; height: 156; text: "VS"; color: Theme.feltInk }
            Seat { id: slot1; slot: 1 }
            Seat { id: slot3; slot: 3 }
        }
    }

    Row {
        x: 40
        y: felt.y + felt.height
        height: root.height - y
        spacing: 20

        Caption { height: parent.height; text: "PRIZE" }
        Amount { anchors.verticalCenter: parent.verticalCenter; currency: "Coins"; text: root.reward; size: 50; color: Theme.accent }
    }
    Row {
        x: root.width - width - 40
        y: felt.y + felt.height
        height: root.height - y
        spacing: 20

        Caption { height: parent.height; text: "ENTRY" }
        PublicRoomFee { anchors.verticalCenter: parent.verticalCenter; text: root.entryfee }
    }

    PointerArea {
        anchors.fill: parent
        visible: root.loader

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.shade }
        Spinner { anchors.centerIn: parent }
    }
}
