import QtQuick
import Orvane

// The name below a lobby's seat. In a team match its edge tells the sides apart.
Rectangle {
    id: root

    property string name
    property string placeholder: "Open seat"
    property bool teams
    property bool friendly

    width: 280
    height: 60
    radius: 30
    color: Theme.groundBottom
    border.width: 3
    border.color: !teams ? Theme.line : friendly ? Theme.teal.top : Theme.bad

    Label {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.name || root.placeholder
        color: root.name ? Theme.text : Theme.textDim
        size: 32
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
