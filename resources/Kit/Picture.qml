import QtQuick
import Orvane

// An SVG drawn sharply at the size it is shown. Give it both a width and a height, and animate its
// scale rather than its size, since each new size draws it anew.
Image {
    sourceSize.width: Math.max(1, Math.ceil(width * Display.pixelScale))
    sourceSize.height: Math.max(1, Math.ceil(height * Display.pixelScale))
    fillMode: Image.PreserveAspectFit
}
