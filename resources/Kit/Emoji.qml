import QtQuick

// A pictogram that fills a square of `size`.
Text {
    property real size: 72

    width: size
    height: size
    font.family: "Noto Color Emoji"
    font.pixelSize: Math.max(1, size * 0.8)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
