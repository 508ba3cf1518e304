import QtQuick
import Orvane

// A landscape to scroll through, with its TrailStops as children. It opens at the furthest one.
MapCountryElementUI {
    id: root

    default property alias stops: land.data
    property url landscape

    anchors.fill: parent
    visible: false

    Flickable {
        anchors.fill: parent
        contentHeight: land.height
        contentY: Math.max(0, Math.min(root.frontier - root.height / 2, land.height - root.height))
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Picture { id: land; width: 1080; height: 2400; source: root.visible ? root.landscape : "" }
    }
}
