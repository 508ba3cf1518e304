import QtQuick
import Orvane

// A red mark, with or without a count, on its parent's top right corner.
Rectangle {
    property alias text: count.text

    x: parent.width - width * 0.7
    y: -height * 0.2
    width: Math.max(height, count.implicitWidth + 24)
    height: text ? 52 : 42
    radius: height / 2
    color: Theme.bad

    Label { id: count; anchors.centerIn: parent; size: Theme.fontSmall }
}
