import QtQuick
import Orvane

// A dialog about one item. Its children go below the item's description.
ItemCard {
    id: root

    default property alias content: extras.data

    itemDisplayUI: display
    anchors.fill: parent

    Dialog {
        title: root.header

        ItemDisplayUI {
            id: display

            width: parent.width
            height: 340

            Rays { width: 520; opacity: 0.6 }
            Picture { anchors.centerIn: parent; width: 320; height: width; source: display.image }
        }
        RichLabel { width: parent.width; markup: root.description; color: Theme.textDim }
        Column { id: extras; width: parent.width; spacing: 40 }
    }
}
