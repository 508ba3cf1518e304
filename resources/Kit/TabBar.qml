import QtQuick
import Orvane

// A row of Tabs, of which one is on. Give each `width: bar.tabWidth`.
ToggleGroupExtended {
    default property alias tabs: row.data
    readonly property real tabWidth: width / Math.max(1, row.visibleChildren.length)

    implicitWidth: 720
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
    }
    Row { id: row }
}
