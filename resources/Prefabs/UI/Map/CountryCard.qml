pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MapElementUI {
    id: root

    height: 468

    Button {
        id: card

        objectName: "Country"
        anchors.fill: parent
        scale: pressed ? 0.985 : 1

        // A picture cannot have round corners, so the card's edge is laid over them.
        Picture {
            anchors.fill: parent
            anchors.margins: edge.border.width - 1
            source: root.background
            fillMode: Image.Stretch

            Rectangle { anchors.fill: parent; visible: root.locked; color: Theme.veil }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 190
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Theme.groundBottom }
                }
            }
        }
        Rectangle {
            id: edge
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.width: 12
            border.color: root.locked ? Theme.slate.top : Theme.accent
        }

        Label { x: 44; y: card.height - 116; height: 80; text: root.title; size: 46; font.letterSpacing: 2 }

        Row {
            x: card.width - width - 40
            y: card.height - 106
            visible: !root.locked

            Repeater {
                model: root.stars

                Picture {
                    required property int index

                    width: 60
                    height: width
                    source: index < root.brightStars ? "qrc:/Art/Map/Star.svg" : "qrc:/Art/Map/StarDark.svg"
                }
            }
        }

        Rectangle {
            x: card.width - width - 40
            y: 36
            width: Theme.touch
            height: width
            radius: width / 2
            visible: root.locked
            color: Theme.shade

            Icon { anchors.centerIn: parent; name: "Lock" }
        }
        PushButton {
            objectName: "Unlock"
            x: card.width - width - 36
            y: card.height - height - 32
            width: 450
            height: Theme.touch
            visible: root.locked
            text: root.unlockText
            picture: root.unlockCurrency
            tone: Theme.gold
        }
    }
}
