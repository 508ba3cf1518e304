pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A phone that sends out rings, at any width. They spread while it is `sweeping`.
Item {
    id: root

    property bool sweeping
    property real phase: 0.7

    height: width

    NumberAnimation {
        target: root
        property: "phase"
        running: root.sweeping
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real reach: (index + root.phase) / 3

            anchors.centerIn: parent
            width: root.width * (0.4 + 0.6 * reach)
            height: width
            radius: width / 2
            opacity: 1 - reach
            color: Qt.alpha(Theme.teal.top, 0.16)
            border.width: 4
            border.color: Theme.teal.top
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.width * 0.42
        height: width
        radius: width / 2
        color: Theme.teal.top
        border.width: 6
        border.color: Theme.accent

        Emoji { anchors.centerIn: parent; size: root.width * 0.26; text: "📱" }
    }
}
