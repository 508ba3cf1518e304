import QtQuick
import Orvane

// Dims what is below it and keeps it from being touched.
ShadeArea {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.shade }
}
