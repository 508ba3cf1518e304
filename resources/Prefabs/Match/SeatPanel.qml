import QtQuick
import QtQuick.Shapes
import Orvane

// Who sits at a seat and how much of their turn is left, around this item's position.
Item {
    id: root

    required property Player seat

    Shape {
        x: -100
        y: -100
        width: 200
        height: 200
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
                centerX: 100
                centerY: 100
                radiusX: 90
                radiusY: 90
                startAngle: -90
                sweepAngle: Math.round(360 * root.seat.turnIndicator)
            }
        }
    }

    // PENDING(ProfileDisplayUI): the seat's profile card (match does this)

    Emoji { x: 36; y: -96; size: 64; visible: root.seat.turnEndIndicator; text: "⏰" }
    Bubble { x: -width / 2; y: -170; visible: root.seat.chatBubble; text: root.seat.bubbleQuote }
}
