import QtQuick
import Orvane

// The avatar beside the name, the level and the experience bar. Everything grows with the height.
ProfileDisplayUI {
    id: root

    // Off for other players, whose level does not travel.
    property bool showsLevel: true
    // Also spells the experience out.
    property bool showsExp: height >= 180
    readonly property int textSize: Math.max(26, Math.min(height * 0.24, 34))

    avatarFrame: face.frame
    implicitWidth: 520
    implicitHeight: 128

    AvatarFace { id: face; card: root; width: root.height }

    Column {
        id: words

        x: root.height * 1.22
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        spacing: root.height * 0.04

        Label {
            width: words.width
            text: root.nameText
            size: Math.max(30, Math.min(root.height * 0.3, 56))
            fontSizeMode: Text.HorizontalFit
        }
        Row {
            visible: root.showsLevel
            spacing: 14

            RichLabel { id: level; markup: root.levelText; size: root.textSize; wrapMode: Text.NoWrap }
            ProgressBar {
                anchors.verticalCenter: parent.verticalCenter
                width: words.width - level.width - 24
                height: root.textSize * 0.66
                value: root.expBar
            }
        }
        RichLabel {
            visible: root.showsLevel && root.showsExp
            markup: root.expText
            size: root.textSize
            color: Theme.textDim
            wrapMode: Text.NoWrap
        }
    }
}
