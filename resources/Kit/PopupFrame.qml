import QtQuick
import Orvane

// What the pop-up templates share. An answer without a text has no button.
PopupUI {
    id: root

    property string emoji
    property string yesText
    property string noText
    // How far above the middle of the screen it stands.
    property real rise

    panel: sliding
    // Escape declines a question, and acknowledges a notice.
    wayOut: noText !== "" ? "No" : "Yes"
    anchors.fill: parent

    Shade {
        visible: root.modal
        opacity: sliding.visible ? 1 - Math.abs(root.slide) : 0
    }

    Item {
        id: sliding

        objectName: "Panel"
        width: root.width
        height: root.height

        Sheet {
            anchors.verticalCenterOffset: -root.rise
            title: root.titleText

            Emoji {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.emoji !== ""
                size: 160
                text: root.emoji
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.messageText.trim() !== ""
                spacing: Theme.gap

                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: currency.visible ? undefined : 800
                    markup: root.messageText
                    size: currency.visible ? Theme.fontTitle : 44
                    lineHeight: 1.05
                }
                Picture {
                    id: currency
                    objectName: "Image"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: String(root.currencyImage) !== ""
                    width: 92
                    height: 92
                    source: root.currencyImage
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.yesText !== ""
                topPadding: 16
                spacing: 40

                PushButton {
                    objectName: root.noText ? "No" : ""
                    visible: root.noText !== ""
                    width: 380
                    text: root.noText
                    tone: Theme.slate
                }
                PushButton { objectName: "Yes"; width: 380; text: root.yesText; tone: Theme.gold }
            }
        }
    }
}
