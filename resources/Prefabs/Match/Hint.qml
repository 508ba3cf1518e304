import QtQuick
import Orvane

// Tells the player what to do now.
Rectangle {
    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    width: label.width + 64
    height: 72
    radius: height / 2
    color: Qt.alpha(Theme.groundBottom, 0.7)
    border.width: 2
    border.color: Qt.alpha(Theme.accent, 0.5)

    Label { id: label; anchors.centerIn: parent; size: 32; color: Theme.accent }
}
