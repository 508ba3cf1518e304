pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// One burst of paper from the middle of its parent, whenever it becomes visible.
Item {
    id: root

    property real progress
    readonly property var colours: [Theme.accent, Theme.good, Theme.bad, Theme.teal.top, Theme.paper, "#B45CF0"]

    anchors.centerIn: parent

    NumberAnimation on progress { from: 0; to: 1; duration: 1900; running: root.visible }

    Repeater {
        model: 48

        Rectangle {
            required property int index
            // The golden angle spreads the pieces evenly without a pattern.
            readonly property real angle: index * 2.39996
            readonly property real reach: (260 + index * 37 % 340) * (1 - Math.pow(1 - root.progress, 4))

            x: Math.cos(angle) * reach
            y: Math.sin(angle) * reach + 420 * root.progress * root.progress
            width: 16 + index % 3 * 6
            height: 14
            radius: 3
            rotation: index * 50 + root.progress * (index % 2 ? 700 : -500)
            opacity: Math.min(1, 3 * (1 - root.progress))
            color: root.colours[index % root.colours.length]
        }
    }
}
