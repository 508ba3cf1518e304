import QtQuick
import Orvane

// The frame of a full screen: the ground, a title and "Close". Children go in the area below the
// title. It leaves the menu's title bar in view, but out of reach.
PointerArea {
    id: root

    default property alias content: body.data
    // Items that go left of the title, in place of the live chat's button.
    property alias leading: corner.data
    property string title
    property bool closable: true
    // For a screen that also opens during a match, where there is no title bar.
    property bool coversTitleBar
    property real padding: Theme.margin

    anchors.fill: parent

    Ground {
        anchors.fill: parent
        anchors.topMargin: root.coversTitleBar ? 0 : Theme.titleBarHeight
        fullHeight: root.height
    }

    Item {
        id: header

        x: Theme.margin
        y: root.coversTitleBar ? Display.safeTop + Theme.gap : Theme.titleBarHeight
        width: root.width - 2 * Theme.margin
        height: 168

        Row { id: corner; anchors.verticalCenter: parent.verticalCenter }
        LiveChatButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: corner.children.length === 0
            needsPlayers: true
        }
        Heading { anchors.centerIn: parent; width: parent.width - 250; text: root.title }
        RoundButton {
            objectName: "Close"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.closable
            icon: "Close"
        }
    }

    Item {
        id: body

        x: root.padding
        y: header.y + header.height
        width: root.width - 2 * root.padding
        height: root.height - y - root.padding - Theme.bottomInset
    }
}
