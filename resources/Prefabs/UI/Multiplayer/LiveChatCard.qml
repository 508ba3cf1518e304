import QtQuick
import Orvane

LiveChatCardUI {
    id: root

    avatarFrame: face.frame
    height: 244

    Cell { anchors.fill: parent; opacity: button.pressed ? 0.5 : 1 }
    AvatarFace { id: face; card: root; x: (root.width - width) / 2; y: 30; width: 136; showsLock: false }
    Label {
        x: 12
        y: 184
        width: root.width - 2 * x
        text: root.nameText
        size: 32
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    Badge { x: root.width - width - 10; y: 10; height: 42; visible: root.lockIcon; text: "NEW" }
    Button { id: button; objectName: "ChatWith:" + root.nameText; anchors.fill: parent }
}
