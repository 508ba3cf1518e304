import QtQuick
import Orvane

AvatarPurchaseUI {
    avatarUI: avatar
    card: offer
    anchors.fill: parent

    Offer {
        id: offer

        title: "AVATAR"

        ProfileAvatar { id: avatar; anchors.centerIn: parent; width: 300 }
    }
}
