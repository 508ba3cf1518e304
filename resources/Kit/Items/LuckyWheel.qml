pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The wheel in its rim of lamps, which chase each other while it spins and flash when it has stopped.
Item {
    id: root

    property var segments: []
    property bool spinning
    property int landedOn: -1
    readonly property Item disc: turning
    readonly property Item pin: pointer
    property real beat

    function middleOf(segment: int): real { return (segment - 0.5) * 360 / segments.length }

    width: 960
    height: width

    NumberAnimation on beat { from: 0; to: 12; duration: 6000; loops: Animation.Infinite; running: root.visible }

    Picture { anchors.centerIn: parent; width: 1500; height: width; source: "qrc:/Art/Glow.svg" }
    Item {
        id: turning

        anchors.centerIn: parent
        width: 830
        height: width

        Picture { anchors.fill: parent; source: "qrc:/Art/Rewards/Wheel.svg" }
        Repeater {
            model: root.segments

            Item {
                id: segment

                required property int index
                required property var modelData

                anchors.fill: parent
                rotation: root.middleOf(index)

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: text !== ""
                        text: segment.modelData.amount
                        size: 66
                        style: Text.Raised
                        styleColor: Theme.well
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: segment.modelData.amount ? 112 : 190
                        height: width
                        source: segment.modelData.icon
                    }
                }
            }
        }
        Picture {
            anchors.fill: parent
            visible: root.landedOn >= 0
            rotation: root.middleOf(root.landedOn)
            source: "qrc:/Art/Rewards/WheelWinner.svg"
        }
    }
    Picture { anchors.fill: parent; source: "qrc:/Art/Rewards/WheelRim.svg" }
    Repeater {
        model: 24

        Rectangle {
            id: lamp

            required property int index
            readonly property bool lit: !root.spinning ? (Math.floor(root.beat) + index) % 2 === 0
                                      : root.landedOn >= 0 ? Math.floor(root.beat * 5) % 2 === 0
                                      : (Math.floor(root.beat * 7) + 24 - index) % 3 === 0

            x: (root.width - width) / 2 + 444 * Math.sin(index * Math.PI / 12)
            y: (root.height - height) / 2 - 444 * Math.cos(index * Math.PI / 12)
            width: 26
            height: width
            radius: width / 2
            color: lit ? "#FFFBE0" : "#B5752A"

            Rectangle { anchors.centerIn: parent; visible: lamp.lit; width: 48; height: width; radius: width / 2; color: "#55FFE58A" }
        }
    }
    // Its middle is the pin's pivot.
    Item {
        id: pointer

        x: root.width / 2
        y: -2

        Picture { x: -width / 2; y: -46; width: 102; height: 143; source: "qrc:/Art/Rewards/WheelPin.svg" }
    }
}
