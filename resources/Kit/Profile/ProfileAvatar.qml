import QtQuick
import Orvane

// A player's avatar in its frame, at any width. Show `nameText` in a Label beside it.
ProfileDisplayUI {
    id: root

    avatarFrame: face.frame
    implicitWidth: 128
    implicitHeight: width

    AvatarFace { id: face; card: root; anchors.fill: parent }
}
