import QtQuick
import Orvane
import "../Cosmetics"

AvatarFrameUnlockUI {
    id: root

    frameUI: frame
    card: offer
    anchors.fill: parent

    UnlockDialog {
        id: offer

        title: "FRAME"

        Emoji { anchors.centerIn: parent; size: 200; text: root.wearer }
        FrameDisplay { id: frame; anchors.centerIn: parent; width: 350 }
    }
}
