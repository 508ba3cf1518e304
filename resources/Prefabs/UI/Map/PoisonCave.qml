import QtQuick

// Written by tools/landscapes, which draws the trail through these places.
Trail {
    landscape: "qrc:/Art/Map/PoisonCave.svg"

    TrailStop { number: 1; at: Qt.point(300, 2200) }
    TrailStop { number: 2; at: Qt.point(740, 2010) }
    TrailStop { number: 3; at: Qt.point(800, 1690) }
    TrailStop { number: 4; at: Qt.point(300, 1520) }
    TrailStop { number: 5; at: Qt.point(260, 1200) }
    TrailStop { number: 6; at: Qt.point(780, 1030) }
    TrailStop { number: 7; at: Qt.point(540, 740) }
}
