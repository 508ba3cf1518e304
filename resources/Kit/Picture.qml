import QtQuick
import Orvane

// An SVG drawn sharply at the size it is shown. Give it both a width and a height, and animate its
// scale rather than its size, since each new size draws it anew.
Image {
    // One binding, since setting width and height apart would draw it twice.
    // qmllint disable
    sourceSize: Qt.size(Math.max(1, Math.ceil(width * Display.pixelScale)),
                        Math.max(1, Math.ceil(height * Display.pixelScale)))
    // qmllint enable
    fillMode: Image.PreserveAspectFit
}
