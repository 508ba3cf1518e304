pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

EmoticonsPurchaseUI {
    allView: list
    selectedView: selection
    emoticonsBar: rows
    anchors.fill: parent

    Page {
        title: "EMOTICONS"

        ShopTabs {}
        SelectedEmoticons { id: selection; y: 128; visible: false }
        ScrollList {
            id: list

            anchors.fill: parent
            anchors.topMargin: 128

            RowTemplate {
                id: rows

                Row {
                    width: list.width
                    height: Math.max(implicitHeight, Theme.gap)
                    spacing: Theme.gap

                    Repeater { model: 4; EmoticonCell {} }
                }
            }
        }
    }
}
