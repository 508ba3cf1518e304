import QtQuick
import Orvane

// The backdrop of the whole game. It always lines up with the canvas's bottom edge, so that one
// ground fades into another without a seam.
Item {
    id: root

    // The height of the canvas, when this covers only its lower part.
    property real fullHeight: height

    clip: fullHeight > height

    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.fullHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundTop }
            GradientStop { position: 1; color: Theme.groundBottom }
        }

        // One small picture, repeated, is far less to draw and to keep than a whole screen of it.
        Grid {
            columns: 2

            Repeater {
                model: 10

                Picture { width: 540; height: 496; fillMode: Image.Stretch; source: Theme.pattern }
            }
        }
    }
}
