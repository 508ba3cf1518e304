import QtQuick
import Orvane
import "../Prefabs/UI"

Ground {
    anchors.fill: parent

    MainMenu {}
}
