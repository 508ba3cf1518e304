import QtQuick
import Orvane

// One option of the mode chooser. Children go in the picture area above its name.
Toggle {
    id: root

    default property alias content: picture.data
    property string title
    property string note

    Cell {
        anchors.fill: parent
        highlighted: root.isOn
        color: root.isOn ? Qt.alpha(Theme.accent, 0.16) : Theme.cell
        scale: root.pressed ? 0.97 : 1

        Item {
            id: picture
            y: 8
            scale: 0.84
            width: parent.width
            height: parent.height - 130
        }
        Heading {
            x: 12
            y: picture.height
            width: parent.width - 24
            text: root.title
            size: Theme.fontBody
            color: root.isOn ? Theme.accent : Theme.text
        }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: picture.height + 58; text: root.note }
        Rectangle {
            x: parent.width - 44
            y: -14
            width: 58
            height: 58
            radius: 29
            visible: root.isOn
            color: Theme.teal.bottom

            Icon { anchors.centerIn: parent; name: "Check"; size: 38 }
        }
    }
}
