import QtQuick
import Orvane

// Light that turns slowly behind a prize.
Picture {
    id: root

    anchors.centerIn: parent
    height: width
    source: "qrc:/Art/Rewards/Rays.svg"

    RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
}
