import QtQuick
import Orvane

// A seat's avatar around its parent's origin, with the name below it.
ProfileAvatar {
    id: root

    x: -width / 2
    y: -height / 2
    width: 132

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height + 26
        width: 204
        height: 48
        radius: 24
        color: Qt.alpha(Theme.groundBottom, 0.8)
        border.width: 2
        border.color: Theme.line

        Label {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            text: root.nameText
            size: 30
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
