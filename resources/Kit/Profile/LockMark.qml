import QtQuick
import Orvane

// A padlock on its parent's bottom right corner.
Rectangle {
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    width: parent.width * 0.34
    height: width
    radius: width / 2
    color: Theme.groundBottom
    border.width: 2
    border.color: Theme.textDim

    Icon { anchors.centerIn: parent; name: "Lock"; size: parent.width * 0.6 }
}
