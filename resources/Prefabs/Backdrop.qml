import QtQuick
import Orvane

// The ground beyond the canvas, in a window of another shape than a phone's: lined up with the
// ground on the canvas, so that the game looks made for the window it is in. Its parent lies where
// the canvas lies, at the canvas's scale.
Ground {
    id: root

    readonly property Item canvas: parent
    readonly property real scale_: canvas ? canvas.scale : 1
    readonly property size spare: canvas ? Qt.size(Math.max(0, Window.width / scale_ - canvas.width), Math.max(0, Window.height / scale_ - canvas.height)) : Qt.size(0, 0)
    // How far the window reaches past the canvas on each side, in whole pictures of the pattern.
    readonly property real side: Math.ceil(spare.width / 2 / tile.width) * tile.width
    readonly property real above: Math.ceil(spare.height / 2 / tile.height) * tile.height

    // Behind the canvas it would only be drawn for nothing.
    visible: spare.width * scale_ >= 1 || spare.height * scale_ >= 1
    x: -side
    y: -above
    width: (canvas ? canvas.width : 0) + 2 * side
    height: (canvas ? canvas.height : 0) + 2 * above

    ShadeEcho { id: echo }
    Rectangle { anchors.fill: parent; color: Theme.shade; opacity: echo.level; visible: opacity > 0 }
}
