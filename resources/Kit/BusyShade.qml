import QtQuick
import Orvane

// Covers a screen while it waits.
Shade {
    property alias text: label.text

    Spinner { id: spinner; anchors.centerIn: parent }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.gap
    }
}
