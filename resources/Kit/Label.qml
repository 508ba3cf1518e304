import QtQuick
import Orvane

// Plain text, safe for other people's names and messages. Given a width, it is cut short with "…",
// or wraps with `wrapMode: Text.Wrap`, or first shrinks with `fontSizeMode: Text.HorizontalFit`.
Text {
    property int size: Theme.fontBody

    color: Theme.text
    font.pixelSize: size
    font.weight: Font.Bold
    minimumPixelSize: 26
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
