import QtQuick
import Orvane

SandboxSignIn {
    id: root

    anchors.fill: parent
    nameField: name

    Dialog {
        title: "TEST SIGN-IN"

        Label {
            width: parent.width
            text: "This server stands in for " + root.providerName
                  + ". Type any name: the same name is always the same person."
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        TextField {
            id: name
            objectName: "SandboxName"
            width: parent.width
            placeholder: "Your name"
            maximumLength: 32
        }
        Caption {
            width: parent.width
            visible: root.problem !== ""
            text: root.problem
            color: Theme.bad
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "SandboxContinue"
            width: parent.width
            text: "CONTINUE"
            tone: Theme.gold
            interactable: !root.waiting && name.text.trim() !== ""
        }
    }
}
