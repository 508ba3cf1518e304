import QtQuick
import Orvane

// The fan of hearts above the game's name.
Item {
    implicitWidth: 760
    implicitHeight: 560

    Picture {
        anchors.centerIn: parent
        width: 1000
        height: 1000
        source: "qrc:/Art/Glow.svg"
    }
    Picture { width: 760; height: 360; source: "qrc:/Art/Fan.svg" }
    Picture { y: 332; width: 760; height: 160; source: "qrc:/Art/Wordmark.svg" }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 498
        text: "TEN-CARD RUMMY"
        size: 32
        font.letterSpacing: 11
    }
}
