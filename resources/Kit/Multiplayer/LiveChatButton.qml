import QtQuick
import Orvane

// Slides the live chat's panel in, and shows that a message waits there.
LiveChatButtonUI {
    id: root

    // Stays away until there is somebody to talk to.
    property bool needsPlayers
    property alias color: button.color
    property bool captioned

    implicitWidth: 104
    implicitHeight: width

    RoundButton {
        id: button

        objectName: "Show"
        anchors.fill: parent
        visible: root.hasPlayers || !root.needsPlayers
        emoji: "✉️"

        Badge { x: (button.width - width) / 2 + 28; y: -14; height: 42; visible: root.alert; text: "NEW" }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 4
            visible: root.captioned
            text: "LIVE CHAT"
            size: 26
        }
    }
}
