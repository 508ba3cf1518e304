pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A moving emoticon, in a frame of its rarity's colour.
EmoticonDisplayUI {
    id: root

    property bool framed: true

    animator: graphic
    width: 240
    height: width

    Rectangle {
        anchors.fill: parent
        visible: root.framed
        radius: root.width * 0.16
        color: Qt.alpha(root.frame, 0.1)
        border.width: 4
        border.color: Qt.alpha(root.frame, 0.7)
    }
    SkeletonGraphic {
        id: graphic

        partRef: parts
        x: (root.width - width) / 2
        y: x
        width: root.width * (root.framed ? 0.86 : 1)
        height: width

        RowTemplate { id: parts; Picture {} }
    }
}
