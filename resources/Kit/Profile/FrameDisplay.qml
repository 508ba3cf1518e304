pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// An avatar frame, at any size. The avatar that it goes around is 0.76 times as wide.
AvatarFrameDisplayUI {
    id: root

    // Marks a frame that the player does not own.
    property bool showsLock

    implicitWidth: 200
    implicitHeight: width

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.centerIn: root
            width: root.width * (0.92 + index * 0.04)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: width * (0.08 + index * 0.025)
            border.color: root.material
            opacity: 0.2
        }
    }
    Picture { anchors.fill: parent; source: root.image }
    LockMark { visible: root.showsLock && root.lockObject }
}
