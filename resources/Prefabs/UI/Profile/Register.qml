import QtQuick
import Orvane

RegistrationUI {
    id: root

    nameInput: name.field
    emailInput: email.field
    passwordInput: password.field
    appleSeperator: page.appleSeperator
    appleButton: page.appleButton
    anchors.fill: parent

    AccountForm {
        id: page

        title: "REGISTER"
        emoji: "☁️"
        promise: "Keep your progress safe, climb the leaderboards and join public rooms."
        busy: root.busy
        footer: [
            Caption { x: (page.width - width) / 2 - Theme.margin; text: "ALREADY HAVE AN ACCOUNT?" },
            PushButton {
                objectName: "Login"
                width: page.width - 2 * Theme.margin
                text: "LOG IN"
                tone: Theme.slate
            }
        ]

        Entry {
            id: name
            name: "Name"
            caption: "NAME"
            placeholder: "What other players see"
        }
        Entry { id: email; name: "Email"; caption: "EMAIL"; placeholder: "you@example.com" }
        Entry {
            id: password
            name: "Password"
            caption: "PASSWORD"
            placeholder: "At least 6 characters"
            secret: true
        }
        PushButton {
            objectName: "Register"
            width: parent.width
            text: "CREATE ACCOUNT"
            tone: Theme.gold
        }
    }
}
