import QtQuick
import Orvane

// A button with a lip, which sinks when pressed. Gold is for a screen's one main action.
// Its `objectName` is what OnButtonPressed receives. Children go on its face.
Button {
    id: root

    default property alias content: face.data
    property string text
    property string emoji
    // A picture before the text, such as a currency beside a price.
    property url picture
    property var tone: Theme.teal
    property int fontSize: height >= 140 ? Theme.fontLarge : height >= 110 ? 42 : 34

    readonly property var shownTone: interactable ? tone : Theme.slate
    readonly property real lip: Math.round(height / 14)

    implicitWidth: 360
    implicitHeight: Theme.buttonHeight

    Rectangle {
        y: root.lip
        width: root.width
        height: root.height - root.lip
        radius: face.radius
        color: root.shownTone.lip
    }

    Rectangle {
        id: face

        y: root.pressed ? root.lip - 2 : 0
        width: root.width
        height: root.height - root.lip
        radius: Math.min(height * 0.32, 44)
        gradient: Gradient {
            GradientStop { position: 0; color: root.shownTone.top }
            GradientStop { position: 1; color: root.shownTone.bottom }
        }

        Row {
            anchors.centerIn: parent
            spacing: face.height * 0.14
            opacity: root.interactable ? 1 : 0.45

            Emoji {
                id: pictogram
                anchors.verticalCenter: parent.verticalCenter
                visible: root.emoji !== ""
                size: face.height * 0.6
                text: root.emoji
            }
            Picture {
                id: image
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.picture) !== ""
                width: face.height * 0.52
                height: width
                source: root.picture
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.min(natural.advanceWidth + 4, face.width - 36
                                - (pictogram.visible || image.visible ? face.height * 0.74 : 0))
                text: root.text
                size: root.fontSize
                color: root.shownTone.ink
                font.letterSpacing: 1.5
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter

                TextMetrics {
                    id: natural
                    text: root.text
                    font.pixelSize: root.fontSize
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                }
            }
        }
    }
}
