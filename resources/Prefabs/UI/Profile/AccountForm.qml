import QtQuick
import Orvane

// What the login and registration screens share: a promise, their form, and the providers.
Page {
    id: root

    default property alias form: fields.data
    property alias footer: footer.data
    property string emoji
    property string promise
    property bool busy
    readonly property alias appleSeperator: appleGap
    readonly property alias appleButton: apple

    component Or: Item {
        width: parent.width
        height: 44

        Rectangle { y: 21; width: parent.width / 2 - 60; height: 2; color: Theme.line }
        Caption { anchors.centerIn: parent; text: "OR" }
        Rectangle { x: parent.width / 2 + 60; y: 21; width: x - 120; height: 2; color: Theme.line }
    }

    ScrollList {
        id: list

        anchors.fill: parent
        spacing: 32

        Row {
            spacing: Theme.gap

            Emoji { size: 150; text: root.emoji }
            Label {
                width: list.width - 150 - Theme.gap
                height: 150
                text: root.promise
                color: Theme.textDim
                wrapMode: Text.Wrap
            }
        }
        Cell {
            width: list.width
            height: fields.height + 2 * fields.y

            Column { id: fields; x: 40; y: 36; width: parent.width - 2 * x; spacing: 28 }
        }
        Or {}
        PushButton { objectName: "FBLogin"; width: list.width; text: "CONTINUE WITH FACEBOOK" }
        Or { id: appleGap }
        PushButton {
            id: apple
            objectName: "AppleLogin"
            width: list.width
            text: "CONTINUE WITH APPLE"
            tone: Theme.slate
        }
        Column { id: footer; width: list.width; spacing: 16 }
    }

    BusyShade { parent: root; visible: root.busy }
}
