import QtQuick
import Orvane

MapCountryUI {
    id: root

    mapCountries: [peak, valley, cave, night]
    anchors.fill: parent

    PointerArea { anchors.fill: parent }

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.titleBarHeight
        anchors.bottomMargin: Theme.bottomInset

        MountainPeak { id: peak }
        DeepValley { id: valley }
        PoisonCave { id: cave }
        StarryNight { id: night }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: close.verticalCenter
            width: name.width + 96
            height: close.height
            radius: height / 2
            color: Theme.shade
            border.width: 3
            border.color: Theme.accent

            Heading { id: name; anchors.centerIn: parent; text: root.header; size: Theme.fontLarge }
        }
        RoundButton {
            id: close
            objectName: "Close"
            x: parent.width - width - Theme.margin
            y: 32
            icon: "Close"
            color: Theme.shade
        }
    }
}
