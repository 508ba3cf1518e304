import QtQuick
import Orvane

// Something is under way. It turns on real time, and only while it is visible.
Picture {
    id: root

    property real size: 120

    width: size
    height: size
    source: "qrc:/Art/Icons/Spinner.svg"

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
