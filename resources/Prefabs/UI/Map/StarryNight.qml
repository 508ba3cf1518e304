import QtQuick

// Written by tools/landscapes, which draws the trail through these places.
Trail {
    landscape: "qrc:/Art/Map/StarryNight.svg"

    TrailStop { number: 1; at: Qt.point(760, 2200) }
    TrailStop { number: 2; at: Qt.point(290, 2020) }
    TrailStop { number: 3; at: Qt.point(340, 1700) }
    TrailStop { number: 4; at: Qt.point(810, 1540) }
    TrailStop { number: 5; at: Qt.point(720, 1230) }
    TrailStop { number: 6; at: Qt.point(260, 1080) }
    TrailStop { number: 7; at: Qt.point(560, 810) }
}
