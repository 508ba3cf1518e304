import QtQuick
import Orvane

// A large button for one way to play, with a line about it.
PushButton {
    id: route

    property string pictogram
    property string title
    property string about

    width: 984
    height: 300

    Rectangle {
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 200
        radius: 100
        color: "#2E000000"

        Emoji { anchors.centerIn: parent; size: 140; text: route.pictogram }
    }
    Column {
        x: 280
        anchors.verticalCenter: parent.verticalCenter
        width: route.width - x - 40
        spacing: 8

        Label { text: route.title; size: 56; color: route.tone.ink; font.letterSpacing: 2 }
        Label { width: parent.width; text: route.about; size: 34; color: route.tone.ink; opacity: 0.85; wrapMode: Text.Wrap }
    }
}
