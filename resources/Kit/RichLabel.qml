import QtQuick
import Orvane

// Wrapped, centred text in the game's markup: set `markup`, not `text`.
Label {
    property string markup
    readonly property bool tagged: RichText.hasTags(markup)

    text: tagged ? RichText.toQt(markup) : markup
    textFormat: tagged ? Text.RichText : Text.PlainText
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
