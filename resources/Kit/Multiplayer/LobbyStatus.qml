import QtQuick
import Orvane

// What a lobby is waiting for, or that the wait is over.
Cell {
    id: root

    property string text
    property bool done

    implicitHeight: 150
    highlighted: done

    Spinner { x: 44; anchors.verticalCenter: parent.verticalCenter; size: 72; visible: !root.done }
    Label {
        x: root.done ? 30 : 150
        width: root.width - x - 30
        height: root.height
        text: root.text
        size: 42
        color: root.done ? Theme.accent : Theme.text
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: root.done ? Text.AlignHCenter : Text.AlignLeft
    }
}
