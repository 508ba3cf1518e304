import QtQuick

// Written by tools/landscapes, which draws the trail through these places.
Trail {
    landscape: "qrc:/Art/Map/DeepValley.svg"

    TrailStop { number: 1; at: Qt.point(780, 2190) }
    TrailStop { number: 2; at: Qt.point(290, 1980) }
    TrailStop { number: 3; at: Qt.point(250, 1660) }
    TrailStop { number: 4; at: Qt.point(790, 1480) }
    TrailStop { number: 5; at: Qt.point(830, 1170) }
    TrailStop { number: 6; at: Qt.point(270, 1030) }
    TrailStop { number: 7; at: Qt.point(290, 740) }
}
