import QtQuick
import Orvane

ItemsStoreUI {
    barRef: rows
    anchors.fill: parent

    Page {
        title: "ITEM STORE"

        ScrollList {
            anchors.fill: parent

            Column {
                spacing: Theme.gap

                RowTemplate {
                    id: rows

                    Row {
                        spacing: Theme.gap

                        StoreTile {}
                        StoreTile {}
                        StoreTile {}
                    }
                }
            }
            Caption { width: 984; text: "SHORT OF MONEY? WATCH A VIDEO"; horizontalAlignment: Text.AlignHCenter; topPadding: 16 }
            Row {
                spacing: Theme.gap

                VideoOffer { currency: "Cash" }
                VideoOffer { currency: "Coins" }
            }
        }
    }
}
