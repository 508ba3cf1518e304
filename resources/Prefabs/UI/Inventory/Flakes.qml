pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Bits of foil that fall from `tip` whenever it moves.
Item {
    id: root

    property point tip
    property int dropped

    onTipChanged: dropped++

    Repeater {
        model: 30

        Rectangle {
            id: flake

            required property int index
            // Counts up each time that this flake's turn has come.
            readonly property int turn: Math.ceil((root.dropped - index) / 30)
            readonly property real drift: (index * 53 % 21 - 10) * 14
            property point origin
            property real age: 1

            x: origin.x + drift * (0.3 + age)
            y: origin.y - 120 * age + 420 * age * age
            width: 12 + index % 4 * 4
            height: 10
            radius: 3
            rotation: index * 40 + age * 400
            opacity: 1 - age * age
            color: index % 2 ? Theme.paper : Theme.textDim
            onTurnChanged: {
                if (turn < 1) return
                origin = root.tip
                fall.restart()
            }

            NumberAnimation { id: fall; target: flake; property: "age"; from: 0; to: 1; duration: 550 }
        }
    }
}
