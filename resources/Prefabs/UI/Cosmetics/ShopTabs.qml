import QtQuick
import Orvane

// Chooses between a shop's two views.
TabBar {
    id: root

    width: parent.width

    Tab { objectName: "All"; text: "ALL"; width: root.tabWidth; isOn: true }
    Tab { objectName: "Selected"; text: "SELECTED"; width: root.tabWidth }
}
