pragma ComponentBehavior: Bound
import QtQuick
import Orvane
import "../Cosmetics"

ChatPurchaseUI {
    allMessagesView: list
    selectedMessagesView: selection
    messagesBar: rows
    anchors.fill: parent

    Page {
        title: "QUICK CHAT"

        ShopTabs {}
        SelectedMessages { id: selection; y: 128; visible: false }
        ScrollList {
            id: list

            anchors.fill: parent
            anchors.topMargin: 128

            RowTemplate {
                id: rows

                Row {
                    spacing: Theme.gap

                    Repeater { model: 2; MessageCell {} }
                }
            }
        }
    }
}
