import QtQuick
import Orvane
import "../Cosmetics"

AvatarPurchaseUI {
    avatarUI: avatar
    card: offer
    anchors.fill: parent

    UnlockDialog {
        id: offer

        title: "AVATAR"

        ProfileAvatar { id: avatar; anchors.centerIn: parent; width: 300 }
    }
}
