import QtQuick
import Orvane

ShareSheet {
    id: root

    anchors.fill: parent

    Dialog {
        title: root.title

        Cell {
            width: parent.width
            height: message.y + message.height + 36

            Caption { x: 36; y: 32; text: root.subject }
            Label {
                id: message
                x: 36
                y: 84
                width: parent.width - 2 * x
                text: root.text
                wrapMode: Text.Wrap
                maximumLineCount: 14
            }
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.copied ? "Copied. Paste it wherever you like." : "Copy it, then paste it into any app."
            color: root.copied ? Theme.good : Theme.textDim
        }
        PushButton { objectName: "CopyText"; width: parent.width; text: "COPY"; emoji: "📋"; tone: Theme.gold }
    }
}
