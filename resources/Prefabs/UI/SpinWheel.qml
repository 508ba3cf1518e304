import QtQuick
import Orvane

SpinWheelUI {
    id: root

    wheel: luckyWheel.disc
    pin: luckyWheel.pin
    freeSpin: free
    paidSpin: paid
    anchors.fill: parent

    Page {
        title: "LUCKY WHEEL"

        Column {
            anchors.centerIn: parent
            topPadding: 50
            spacing: 44

            LuckyWheel { id: luckyWheel; segments: root.segments; spinning: root.spinning; landedOn: root.landedOn }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.spinning ? "Good luck!" : free.visible ? "Today's spin is on the house." : "Every spin wins. One a day is free."
                color: Theme.textDim
            }
            PushButton {
                id: free

                objectName: "Spin"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                height: 152
                text: "FREE SPIN"
                tone: Theme.gold
            }
            PushButton {
                id: paid

                objectName: "PaidSpin"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                height: 152
                picture: "qrc:/Art/Currency/Coins.svg"
                text: "SPIN - " + root.price
                tone: Theme.gold
            }
            VideoOffer {
                anchors.horizontalCenter: parent.horizontalCenter
                currency: "Coins"
                enabled: !root.spinning
                opacity: enabled ? 1 : 0.4
            }
        }
    }
}
