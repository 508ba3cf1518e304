pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A seat's fan of cards. A winning one moves to the middle of the table.
Player {
    id: root

    // The middle of the fan, and that of the table.
    property point place
    property point centre
    property real turn
    // -1 for the seat at the top, whose cards lift downwards.
    property int up: 1

    hand: fan
    anchors.fill: parent
    z: hasWon ? 2 : isLocal ? 1 : 0

    Rectangle {
        id: band

        y: root.centre.y - 164
        width: root.width
        height: 480
        visible: opacity > 0
        opacity: 0
        color: Theme.panelBottom

        Rectangle { width: parent.width; height: 4; color: Theme.accent }
        Rectangle { y: parent.height - 4; width: parent.width; height: 4; color: Theme.accent }
        Heading {
            y: 26
            width: parent.width
            text: root.isLocal ? "YOUR WINNING HAND" : root.isPartner ? "YOUR PARTNER'S HAND" : "WINNING HAND"
            size: Theme.fontLarge
            color: Theme.accent
        }
    }

    CardHand {
        id: fan

        x: root.place.x - width / 2
        y: root.place.y - height / 2
        width: 1240
        height: 280
        rotation: root.turn
        scale: root.isLocal ? 1 : root.isPartner ? 0.64 : 0.5
        interactable: root.isLocal
        spacing: root.hasWon ? 100 : root.isLocal || root.isPartner ? 80 : 56
        rotationAngle: root.hasWon ? 0 : root.isLocal || root.isPartner ? 2 : 2.8
        cardReference: slots

        RowTemplate {
            id: slots

            CardView {
                objectName: root.isLocal ? "Card:" + cardName : ""
                upDirection: root.up
                rise: isEnlarged && root.mayMove ? 44 : 0

                Behavior on rise { NumberAnimation { duration: 90 } }
            }
        }
    }

    states: State {
        when: root.hasWon

        PropertyChanges {
            band.opacity: 1
            fan.x: root.centre.x - fan.width / 2
            // Makes up for the lift of the cards.
            fan.y: band.y + 280 - fan.height / 2 + 60 * root.up
            fan.rotation: 0
            fan.scale: 0.6
        }
    }
    transitions: Transition {
        NumberAnimation {
            properties: "x,y,rotation,scale,opacity"
            duration: 350
            easing.type: Easing.OutCubic
        }
    }
}
