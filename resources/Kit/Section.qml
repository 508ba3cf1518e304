import QtQuick
import Orvane

// The backing and the gold title of a group on a long screen. The group's content starts at y: 96.
Cell {
    id: root

    property string title
    property string note

    anchors.fill: parent

    Label { id: name; x: 36; height: 96; text: root.title; size: 32; color: Theme.accent; font.letterSpacing: 2 }
    Caption { anchors.left: name.right; anchors.leftMargin: Theme.gap; height: 96; text: root.note }
}
