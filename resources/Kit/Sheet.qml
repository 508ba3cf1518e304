import QtQuick
import Orvane

// A Panel in the middle of its parent, as tall as its gold title and its children, which stack in a
// column; give them `width: parent.width`.
Panel {
    id: root

    default property alias content: column.data
    property string title
    // Shows "Close" in the corner.
    property bool closable
    property alias spacing: column.spacing

    anchors.centerIn: parent
    width: 920
    height: column.height + 2 * column.y

    Column {
        id: column

        x: 60
        y: 56
        width: root.width - 2 * x
        spacing: 40

        Column {
            visible: root.title !== ""
            width: parent.width
            spacing: 18

            RichLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - (root.closable ? 170 : 0)
                markup: root.title
                size: root.title.length > 18 ? Theme.fontLarge : Theme.fontTitle
                color: Theme.accent
                font.letterSpacing: 3
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: column.visibleChildren.length > 1
                width: 200
                height: 3
                color: Theme.accent
                opacity: 0.45
            }
        }
    }

    RoundButton {
        objectName: "Close"
        x: root.width - width - 28
        y: 28
        width: Theme.touch
        visible: root.closable
        icon: "Close"
    }
}
