import QtQuick
import Orvane

// A small label above or beside the thing that it names.
Label {
    size: Theme.fontSmall
    color: Theme.textDim
    font.letterSpacing: 1
}
