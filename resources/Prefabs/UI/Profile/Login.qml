import QtQuick
import Orvane

LoginUI {
    id: root

    emailInput: email.field
    passwordInput: password.field
    appleSeperator: page.appleSeperator
    appleButton: page.appleButton
    anchors.fill: parent

    AccountForm {
        id: page

        title: "LOG IN"
        emoji: "👋"
        promise: "Welcome back! Logging in brings your account's progress to this device."
        busy: root.busy

        Entry { id: email; name: "Email"; caption: "EMAIL"; placeholder: "you@example.com" }
        Entry { id: password; name: "Password"; caption: "PASSWORD"; secret: true }
        PushButton { objectName: "Login"; width: parent.width; text: "LOG IN"; tone: Theme.gold }
        Button {
            objectName: "ForgotPassword"
            width: parent.width
            height: Theme.touch

            Label { anchors.centerIn: parent; text: "Forgot your password?"; color: Theme.accent }
        }
    }
}
