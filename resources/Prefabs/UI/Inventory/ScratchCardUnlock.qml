import QtQuick
import Orvane

ScratchCardUnlockUI {
    id: root

    scratch: coating
    scratchImages: [silver, golden, legendary]
    okButton: ok
    rewardContainer: prize
    anchors.fill: parent

    Page {
        title: "SCRATCH & WIN"

        Column {
            anchors.centerIn: parent
            spacing: 44

            Item {
                width: 960
                height: 1160

                ScratchFace { id: silver; grade: "Silver"; slogan: "Every card is a winner"; light: "#7F95A8"; dark: "#34485A" }
                ScratchFace { id: golden; grade: "Golden"; slogan: "Win up to 10,000 cash"; light: "#D3901A"; dark: "#7A4406" }
                ScratchFace { id: legendary; grade: "Legendary"; slogan: "Only the rarest prizes"; light: "#9345E0"; dark: "#38167E" }
                Rectangle {
                    x: 48
                    y: 248
                    width: 864
                    height: width
                    radius: 42
                    color: Theme.panelBottom

                    PrizeDisplay {
                        id: prize

                        anchors.centerIn: parent
                        scale: ok.interactable ? 1.18 : 1

                        Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack; easing.overshoot: 4 } }
                    }
                    ScratchCardEffect {
                        id: coating

                        objectName: "Coating"
                        anchors.fill: parent
                        image: foil
                        brush: "qrc:/Art/Scratch/Brush.svg"
                        keepsDrag: true

                        CoatingImage {
                            id: foil

                            anchors.fill: parent
                            foil: silver.visible ? silver.foil : golden.visible ? golden.foil : legendary.foil
                        }
                    }
                    Flakes { tip: coating.tip }
                    Confetti { visible: ok.interactable }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: ok.interactable ? "It's yours!" : root.rewardRevealed ? "Keep going..." : "Rub the foil to see your prize."
                color: ok.interactable ? Theme.accent : Theme.textDim
                size: 44
            }
            PushButton {
                id: ok

                objectName: "Ok"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                text: "OK"
                tone: Theme.gold
                interactable: false
            }
        }
    }
}
