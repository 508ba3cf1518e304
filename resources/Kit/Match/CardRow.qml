pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Pictures of cards that overlap as in a hand: `names: "S5 S6 S7"`.
Row {
    id: root

    property string names
    property real cardWidth: 150

    spacing: -cardWidth * 0.6

    Repeater {
        model: root.names.split(" ")

        CardPicture {
            required property string modelData
            name: modelData
            width: root.cardWidth
        }
    }
}
