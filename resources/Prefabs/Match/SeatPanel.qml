import QtQuick
import QtQuick.Shapes
import Orvane

// Who sits at a seat and how much of their turn is left, around this item's position.
Item {
    id: root

    required property Player seat
    property int number
    readonly property alias profile: face
    readonly property alias addFriendButton: addFriend
    readonly property alias addedFriendMessage: added

    Shape {
        x: -110
        y: -110
        width: 220
        height: 220
        visible: root.seat.showTurnIndicator
        // A graphics card draws shapes without smoothing otherwise.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        ShapePath {
            strokeWidth: 12
            strokeColor: root.seat.turnIndicator < 0.3 ? Theme.bad : Theme.accent
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: 110
                centerY: 110
                radiusX: 96
                radiusY: radiusX
                startAngle: -90
                sweepAngle: Math.round(360 * root.seat.turnIndicator)
            }
        }
    }

    SeatFace { id: face }
    RoundButton {
        id: addFriend
        objectName: "AddFriend" + root.number
        // Towards the middle of the table.
        x: root.number === 3 ? -96 - width : 96
        y: -4
        width: Theme.touch
        visible: false
        color: Theme.teal.bottom
        icon: "Plus"
    }
    Bubble { id: added; x: -width / 2; y: -140; visible: false; text: "Friend added" }

    Emoji { x: 36; y: -96; size: 64; visible: root.seat.turnEndIndicator; text: "⏰" }
    Bubble { x: -width / 2; y: -170; visible: root.seat.chatBubble; text: root.seat.bubbleQuote }
}
