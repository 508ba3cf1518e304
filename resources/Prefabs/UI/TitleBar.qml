import QtQuick
import Orvane

TitleBarUI {
    id: root

    // A balance in its well.
    component Balance: CountAnimation {
        id: counter

        property string currency

        height: 76

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well }
        Picture {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 58
            height: 58
            source: "qrc:/Art/Currency/" + counter.currency + ".svg"
        }
        Label {
            anchors.fill: parent
            anchors.leftMargin: 68
            anchors.rightMargin: 18
            text: counter.label
            size: 34
            minimumPixelSize: 20
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignRight
        }
    }

    profile: card
    cashAnimator: cash
    coinAnimator: coins
    rupeeAnimator: rupees
    topBar: bar
    width: 1080
    height: Theme.titleBarHeight

    Rectangle { anchors.fill: parent; color: Theme.well }

    Item {
        id: bar

        width: root.width
        height: root.height - Display.safeTop

        Button {
            id: button

            objectName: "Profile"
            width: 430
            height: bar.height
            scale: pressed ? 0.97 : 1

            ProfileCard {
                id: card
                x: 34
                anchors.verticalCenter: parent.verticalCenter
                width: button.width - x
                height: 128
            }
            Rectangle {
                x: 122
                y: 122
                width: 52
                height: 52
                radius: 26
                visible: root.editProfileIcon
                color: Theme.bad

                Icon { anchors.centerIn: parent; name: "Edit"; size: 32 }
            }
        }

        Row {
            x: 440
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Balance { id: cash; currency: "Cash"; width: 236 }
            Balance { id: coins; currency: "Coins"; width: 208 }
            Balance { id: rupees; currency: "Rupees"; width: 152 }
        }
    }
}
