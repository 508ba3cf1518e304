import QtQuick
import Orvane

// The face of a card by its name, or "Back", for screens that illustrate the game.
Picture {
    property string name

    width: 150
    height: width * 1.4
    source: "qrc:/Art/Cards/" + name + ".svg"
}
