import QtQuick
import Orvane

InputField {
    id: root

    property string placeholder
    property bool secret
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias wrapMode: input.wrapMode
    readonly property alias textHeight: input.contentHeight

    editor: input
    implicitWidth: 720
    implicitHeight: 116
    onTextChanged: if (input.text !== text) input.text = text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 8
        color: Theme.well
        border.width: 3
        border.color: input.activeFocus ? Theme.accent : Theme.line
    }
    Label {
        anchors.fill: input
        visible: input.displayText === ""
        text: root.placeholder
        color: Theme.textDim
        opacity: 0.6
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        clip: true
        readOnly: !root.interactable
        activeFocusOnTab: true
        maximumLength: 254
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        color: Theme.text
        selectionColor: Theme.teal.bottom
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.edit(text)
        onAccepted: root.submit()
    }
}
