import QtQuick
import Orvane

// Whether an entry is selected.
Rectangle {
    id: root

    property bool ticked: true

    width: 56
    height: width
    radius: width / 2
    color: ticked ? Theme.teal.bottom : Theme.shade
    border.width: 4
    border.color: ticked ? Theme.text : Theme.textDim

    Icon { anchors.centerIn: parent; visible: root.ticked; name: "Check"; size: 36 }
}
