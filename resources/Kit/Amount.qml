import QtQuick
import Orvane

// A number beside its currency: `currency: "Coins"`, or any picture as `icon`.
Row {
    id: root

    property string currency
    property url icon: currency ? "qrc:/Art/Currency/" + currency + ".svg" : ""
    property alias text: label.text
    property alias color: label.color
    property int size: Theme.fontBody

    spacing: size / 4

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        visible: String(root.icon) !== ""
        width: root.size * 1.4
        height: width
        source: root.icon
    }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter; size: root.size }
}
