pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

ThemeStore {
    themeRef: cells
    selectedBorder: border
    width: 984
    height: 410

    Section { title: "THEME" }
    Item { visible: false; SelectedBorder { id: border; anchors.margins: -9 } }
    Row {
        x: 24
        y: 100
        spacing: 14

        RowTemplate {
            id: cells

            ThemeDisplayUI {
                id: cell

                width: 176
                height: 246
                scale: button.pressed ? 0.96 : 1

                Picture { anchors.fill: parent; source: cell.image }
                PriceTag { entry: cell; anchors.horizontalCenter: parent.horizontalCenter; y: 188; showsLock: false; color: Theme.groundBottom }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 258; text: cell.title; size: Theme.fontSmall }
                Button { id: button; objectName: "Theme:" + cell.entryId; anchors.fill: parent }
            }
        }
    }
}
