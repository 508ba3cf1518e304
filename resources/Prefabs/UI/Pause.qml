import QtQuick
import Orvane

PauseUI {
    id: root

    anchors.fill: parent

    Dialog {
        title: root.stopsMatch ? "PAUSED" : "MENU"
        closable: false
        sheetWidth: 800

        RichLabel {
            width: parent.width
            visible: !root.stopsMatch
            markup: "The match goes on while you are here."
            color: Theme.textDim
        }
        PushButton { objectName: "Close"; width: parent.width; text: "RESUME"; tone: Theme.gold }
        PushButton { objectName: "Rules"; width: parent.width; text: "HOW TO PLAY" }
        PushButton { objectName: "QuitGame"; width: parent.width; text: "QUIT GAME"; tone: Theme.slate }
    }
}
