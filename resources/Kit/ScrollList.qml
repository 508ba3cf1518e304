import QtQuick
import Orvane

// Scrolls its children as a list, or as a grid of `columns`; give them `width: list.cellWidth`.
// With no visible child it shows `emptyText`, and while `busy` a spinner.
Item {
    id: root

    default property alias rows: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias view: view
    property bool busy
    property string emptyText
    property string emptyEmoji: "🃏"
    readonly property real cellWidth: (width - grid.spacing * (columns - 1)) / columns
    // For a list that keeps only the rows in view: where they begin, and the height of them all.
    property real rowsFrom
    property real rowsHeight: -1

    Flickable {
        id: view

        anchors.fill: parent
        contentHeight: root.rowsHeight < 0 ? grid.height : root.rowsHeight
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        clip: true

        Grid { id: grid; y: root.rowsFrom; columns: 1; spacing: Theme.gap }
    }

    Rectangle {
        visible: view.interactive
        x: root.width + 16
        y: Math.max(0, Math.min(view.visibleArea.yPosition * root.height, root.height - height))
        width: 8
        height: Math.max(48, view.visibleArea.heightRatio * root.height)
        radius: 4
        color: Theme.line
    }

    Column {
        anchors.centerIn: parent
        visible: root.emptyText !== "" && !root.busy && grid.visibleChildren.length === 0
        spacing: Theme.gap

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; size: 150; text: root.emptyEmoji }
        RichLabel { width: root.width * 0.8; markup: root.emptyText; color: Theme.textDim }
    }

    Spinner { anchors.centerIn: parent; visible: root.busy }
}
