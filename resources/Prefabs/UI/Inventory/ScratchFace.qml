import QtQuick
import Orvane

// The printed card of one grade, around the window that the coating covers.
Rectangle {
    id: root

    property string grade
    property string slogan
    property color light
    property color dark
    readonly property url foil: "qrc:/Art/Scratch/" + grade + "Foil.svg"

    anchors.fill: parent
    radius: 64
    border.width: 6
    border.color: Qt.lighter(light, 1.5)
    gradient: Gradient {
        GradientStop { position: 0; color: root.light }
        GradientStop { position: 1; color: root.dark }
    }

    Picture { x: 44; y: 30; width: 190; height: width; source: "qrc:/Art/Items/" + root.grade + "Scratch.svg" }
    Column {
        x: 256
        y: 48

        Label { text: root.grade.toUpperCase(); size: 84; font.letterSpacing: 4; style: Text.Raised; styleColor: root.dark }
        Label { text: root.slogan; size: 36 }
    }
}
