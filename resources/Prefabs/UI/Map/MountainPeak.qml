import QtQuick

// Written by tools/landscapes, which draws the trail through these places.
Trail {
    landscape: "qrc:/Art/Map/MountainPeak.svg"

    TrailStop { number: 1; at: Qt.point(330, 2190) }
    TrailStop { number: 2; at: Qt.point(760, 1960) }
    TrailStop { number: 3; at: Qt.point(300, 1700) }
    TrailStop { number: 4; at: Qt.point(770, 1450) }
    TrailStop { number: 5; at: Qt.point(330, 1200) }
    TrailStop { number: 6; at: Qt.point(720, 960) }
    TrailStop { number: 7; at: Qt.point(520, 690) }
}
