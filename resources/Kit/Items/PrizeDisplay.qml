import QtQuick
import Orvane

// One prize of any kind above its name. It is hidden until it has one.
PrizeView {
    id: root

    avatar: avatarView
    chatMessage: messageView
    deckBack: backView
    emoticon: emoticonView
    inventoryItem: itemView
    currencyObject: money
    visible: false
    width: 475
    height: 475

    Item {
        width: root.width
        height: root.height - 64

        Rays { width: 720 }
        ProfileAvatar { id: avatarView; anchors.centerIn: parent; width: 330 }
        ChatMessageDisplay { id: messageView; anchors.centerIn: parent; width: 560; height: 170 }
        DeckBackDisplay { id: backView; anchors.centerIn: parent; width: 260; rotation: -6 }
        EmoticonDisplay { id: emoticonView; anchors.centerIn: parent; width: 380; framed: false }
        ItemDisplayUI {
            id: itemView

            anchors.centerIn: parent
            width: 380
            height: width

            Picture { anchors.fill: parent; source: itemView.image }
        }
        Item {
            id: money

            anchors.fill: parent

            Picture { x: (parent.width - width) / 2; y: 20; width: 290; height: width; source: root.currencyIcon }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 296; text: root.currencyText; size: Theme.fontHuge }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: root.caption
        color: Theme.accent
        font.letterSpacing: 3
    }
}
