pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The deck and the discard pile, around this item's position.
Item {
    id: root

    property alias deck: topCard
    property alias glow: glow

    PlayDirectionHandler {
        indicators: [anticlockwise, clockwise]
        rotationSpeed: 0.25
        opacity: 0.13

        component Arrows: Picture {
            x: -270
            y: -270
            width: 540
            height: 540
            source: "qrc:/Art/Table/Direction.svg"
        }
        Arrows { id: anticlockwise; visible: false; mirror: true }
        Arrows { id: clockwise }
    }

    Item {
        id: glow

        visible: false

        component Halo: Rectangle {
            y: -height / 2
            width: 212
            height: 286
            radius: 30
            color: Qt.alpha(Theme.accent, 0.3)
            border.width: 5
            border.color: Theme.accent
        }
        Halo { x: -110 - width / 2 }
        Halo { x: 110 - width / 2 }
    }

    CardDeck {
        id: stack

        x: -110
        scale: 0.86

        Repeater {
            model: [12, 6]

            Picture {
                required property int modelData
                x: -100
                y: -140 + modelData
                width: 200
                height: 280
                source: stack.cardBackFace
            }
        }
        CardView { id: topCard; objectName: "Deck"; x: -100; y: -140 }
    }

    TableHandler {
        x: 110
        scale: 0.86
        rotationSpread: 9
        cardRef: pileCard

        RowTemplate { id: pileCard; CardView { objectName: "Pile" } }
    }
}
