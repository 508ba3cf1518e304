import QtQuick
import Orvane

AdView {
    id: root

    // A full-screen advertisement or a sheet covers the banner, whichever came first.
    z: -1
    modal: false
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: Display.safeBottom

    Button {
        objectName: "BannerAd"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.darker(root.background, 1.25) }
                GradientStop { position: 1; color: Qt.darker(root.background, 2.4) }
            }
        }
        Emoji { x: 32; anchors.verticalCenter: parent.verticalCenter; size: 96; text: root.pictogram }
        Column {
            x: 152
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 116

            Label { width: parent.width; text: root.headline }
            Label { width: parent.width; text: root.line; size: Theme.fontSmall; opacity: 0.8 }
        }
        Cell {
            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            height: 52
            radius: 14

            Caption { anchors.centerIn: parent; text: "AD"; color: Theme.text }
        }
    }
}
