import QtQuick
import Orvane

SceneLoader {
    anchors.fill: parent

    Ground { anchors.fill: parent }
    Logo { id: logo; anchors.centerIn: parent; anchors.verticalCenterOffset: -120 }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 140
        size: 96
    }
}
