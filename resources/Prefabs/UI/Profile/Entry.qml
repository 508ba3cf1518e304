import QtQuick
import Orvane

// An input field under its caption.
Column {
    property alias caption: label.text
    property alias name: field.objectName
    property alias placeholder: field.placeholder
    property alias secret: field.secret
    property alias maximumLength: field.maximumLength
    readonly property alias field: field

    width: parent.width
    spacing: 10

    Caption { id: label; x: 12 }
    TextField { id: field; width: parent.width }
}
