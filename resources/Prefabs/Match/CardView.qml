import QtQuick
import Orvane

// Every card has the same size and is scaled from there, so each face is drawn only once.
CardVisibility {
    id: root

    // How far the pictures stand out while the card is selected.
    property real rise

    width: 200
    height: 280

    Picture {
        width: root.width
        height: root.height
        visible: !root.isFaceUp
        source: root.backImage
    }
    Picture {
        y: -root.rise
        width: root.width
        height: root.height
        visible: root.isFaceUp
        source: root.image

        Rectangle {
            anchors.fill: parent
            visible: root.rise > 0
            radius: 18
            color: "transparent"
            border.width: 6
            border.color: Theme.gold.bottom
        }
    }
}
