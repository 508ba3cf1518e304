pragma ComponentBehavior: Bound
import QtQuick
import Orvane

MapUI {
    id: root

    countryRef: cards
    mapBackgrounds: ["Map/MountainPeakVista", "Map/DeepValleyVista", "Map/PoisonCaveVista", "Map/StarryNightVista"]
    anchors.fill: parent

    Page {
        title: "MAP"

        ScrollList {
            id: list
            anchors.fill: parent
            RowTemplate { id: cards; CountryCard { width: list.cellWidth } }
        }
    }
}
