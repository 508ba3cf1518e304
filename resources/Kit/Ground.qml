pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The backdrop of the whole game. It always lines up with the canvas's bottom edge, so that one
// ground fades into another without a seam.
Item {
    id: root

    // The height of the canvas, when this covers only its lower part.
    property real fullHeight: height
    // The pattern's picture, repeated from the top left corner.
    readonly property size tile: Qt.size(540, 496)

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
            id: tiles

            columns: Math.ceil(root.width / root.tile.width)

            Repeater {
                model: tiles.columns * Math.ceil(root.fullHeight / root.tile.height)

                Picture {
                    width: root.tile.width
                    height: root.tile.height
                    fillMode: Image.Stretch
                    source: Theme.pattern
                }
            }
        }
    }
}
