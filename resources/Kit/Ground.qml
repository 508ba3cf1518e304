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

        Picture {
            width: 1080
            height: 2400
            source: Theme.pattern
        }
    }
}
