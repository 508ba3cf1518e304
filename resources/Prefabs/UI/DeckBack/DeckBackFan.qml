import QtQuick
import Orvane

// Three cards held face down.
Item {
    id: root

    property real cardWidth: 230
    readonly property var cards: [left, middle, right]

    width: cardWidth
    height: cardWidth * 1.4

    DeckBackDisplay { id: left; x: -width * 0.36; width: root.cardWidth; transformOrigin: Item.Bottom; rotation: -13 }
    DeckBackDisplay { id: right; x: width * 0.36; width: root.cardWidth; transformOrigin: Item.Bottom; rotation: 13 }
    DeckBackDisplay { id: middle; y: -width * 0.04; width: root.cardWidth }
}
