import QtQuick
import Orvane

// A white line icon of Art/Icons.
Picture {
    property string name
    property real size: 56

    width: size
    height: size
    source: name ? "qrc:/Art/Icons/" + name + ".svg" : ""
}
