import QtQuick
import Orvane

// A quick-chat message in a bubble whose edge has the colour of its rarity.
ChatMessageDisplayUI {
    id: root

    property int fontSize: Math.min(height * 0.34, 52)

    width: 420
    height: 120
    textWidth: natural.advanceWidth

    Rectangle {
        anchors.fill: parent
        radius: height * 0.32
        color: Theme.paper
        border.width: 6
        border.color: root.frame
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.messageText
        size: root.fontSize
        color: Theme.groundBottom
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    TextMetrics { id: natural; text: root.messageText; font.pixelSize: root.fontSize; font.weight: Font.Bold }
}
