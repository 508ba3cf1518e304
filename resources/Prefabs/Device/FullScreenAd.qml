import QtQuick
import Orvane

AdView {
    id: root

    readonly property bool isClip: clipSeconds > 0
    readonly property bool isOver: progress >= 1
    // The pictogram sways while a clip plays, and comes to rest as it ends.
    readonly property real sway: Math.sin(progress * 6 * Math.PI)

    anchors.fill: parent

    PointerArea {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(root.background, 1.15) }
                GradientStop { position: 1; color: Qt.darker(root.background, 4.5) }
            }
        }
    }

    Caption {
        x: Theme.margin
        anchors.verticalCenter: close.verticalCenter
        text: "ADVERTISEMENT"
        color: Theme.text
        font.letterSpacing: 4
    }
    RoundButton {
        id: close
        objectName: "CloseAd"
        x: parent.width - width - Theme.margin
        y: Theme.margin + Display.safeTop
        icon: "Close"
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: parent.width - 4 * Theme.margin
        spacing: 44

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: width
            radius: width / 2
            color: Theme.cell

            Rectangle {
                anchors.centerIn: parent
                width: 440 + 24 * root.sway
                height: width
                radius: width / 2
                color: Theme.line
            }
            Emoji { anchors.centerIn: parent; size: 280; text: root.pictogram; rotation: 10 * root.sway }
        }
        Heading { width: parent.width; text: root.headline; size: 76; font.letterSpacing: 1 }
        Label {
            width: parent.width
            text: root.line
            size: Theme.fontLarge
            opacity: 0.85
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 456
            height: 96
            source: "qrc:/Art/Wordmark.svg"
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 120 - Display.safeBottom
        width: 760
        spacing: Theme.gap
        visible: root.isClip

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: root.isOver ? Theme.accent : Theme.text
            text: root.isOver ? "Reward earned!"
                              : "Reward in " + Math.ceil(root.clipSeconds * (1 - root.progress)) + " s"
        }
        ProgressBar { width: parent.width; value: root.progress; visible: !root.isOver }
        PushButton {
            objectName: "CloseAd"
            width: parent.width
            visible: root.isOver
            text: "CONTINUE"
            tone: Theme.gold
        }
    }
}
