import QtQuick
import Orvane

// The frame of a small screen: a Sheet with "Close" over a Shade.
Shade {
    default property alias content: sheet.content
    property alias title: sheet.title
    property alias closable: sheet.closable
    property alias spacing: sheet.spacing
    property alias sheetWidth: sheet.width

    Sheet { id: sheet; closable: true }
}
