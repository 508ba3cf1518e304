import QtQuick
import Orvane

// The title of a screen or a panel.
Label {
    size: Theme.fontTitle
    font.letterSpacing: size / 16
    fontSizeMode: Text.HorizontalFit
    horizontalAlignment: Text.AlignHCenter
}
