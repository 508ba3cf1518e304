import QtQuick
import Orvane

// A card back, as large as fits.
DeckBackDisplayUI {
    id: root

    width: 200
    height: width * 1.4

    Picture { anchors.fill: parent; antialiasing: true; source: root.image }
}
