import QtQuick
import Orvane

ProfileUI {
    id: root

    // One fact about the account; a child goes at its right end.
    component Fact: Cell {
        property alias caption: name.text
        property alias value: words.text

        width: parent.width
        height: 144

        Caption { id: name; x: 40; y: 22 }
        Label {
            id: words
            x: 40
            y: 66
            width: parent.width - 200
            fontSizeMode: Text.HorizontalFit
        }
    }
    component FactButton: RoundButton { x: parent.width - width - 24; y: 20 }
    component Wide: PushButton { width: parent.width }

    tabs: bar
    profileSection: account
    statsSection: stats
    profileDisplayUI: card
    anchors.fill: parent

    Page {
        title: "PROFILE"

        TabBar {
            id: bar

            width: parent.width

            Tab { objectName: "ProfileView"; width: bar.tabWidth; text: "PROFILE"; isOn: true }
            Tab { objectName: "StatsView"; width: bar.tabWidth; text: "STATISTICS" }
        }

        Stats { id: stats; anchors.fill: account; visible: false }

        ScrollList {
            id: account

            anchors.fill: parent
            anchors.topMargin: bar.height + Theme.gap
            spacing: 20

            Cell {
                width: account.width
                height: 440

                ProfileCard { id: card; x: 60; y: 48; width: parent.width - 110; height: 210 }
                Row {
                    x: 40
                    y: 308
                    spacing: Theme.gap

                    PushButton { objectName: "Profile"; width: 440; height: 104; text: "AVATARS" }
                    PushButton { objectName: "Frames"; width: 440; height: 104; text: "FRAMES" }
                }
            }
            Fact {
                caption: "NAME"
                value: root.nameText

                FactButton { objectName: "Name"; icon: "Edit" }
            }
            Fact { caption: "EMAIL"; value: root.emailText }
            Fact {
                caption: "USER ID"
                value: root.userIdText

                FactButton { objectName: "UserId"; icon: root.share ? "Send" : "Info" }
            }
            RichLabel {
                width: account.width
                visible: !root.signout
                padding: 20
                markup: root.login ? "You are signed out. Log in to keep your progress safe."
                                   : "Your progress is only on this device. Register to keep it safe, or to log in."
                color: Theme.textDim
                size: 34
            }
            Wide { objectName: "Register"; visible: root.canRegister; text: "REGISTER"; tone: Theme.gold }
            Wide { objectName: "Login"; visible: root.login; text: "LOG IN"; tone: Theme.gold }
            Wide { objectName: "FBLink"; visible: root.fblogin; text: "LINK FACEBOOK" }
            Wide { objectName: "Admin"; visible: root.admin; text: "ADMINISTRATION" }
            Row {
                visible: root.signout
                spacing: Theme.gap

                PushButton { objectName: "Delete"; width: 480; text: "DELETE ACCOUNT"; tone: Theme.red }
                PushButton { objectName: "Signout"; width: 480; text: "SIGN OUT"; tone: Theme.slate }
            }
        }
    }

    BusyShade { visible: root.loader }
}
