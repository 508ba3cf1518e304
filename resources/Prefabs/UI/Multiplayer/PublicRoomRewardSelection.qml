pragma ComponentBehavior: Bound
import QtQuick
import Orvane

PublicRoomRewardSelectionUI {
    id: root

    anchors.fill: parent

    Page {
        title: "CHOOSE A PRIZE"

        Caption {
            width: parent.width
            text: "EVERYBODY PAYS THE ENTRY. EACH WINNER GETS THE PRIZE."
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }

        Grid {
            id: grid

            readonly property real cellHeight: Math.min(460, (parent.height - y - 2 * spacing) / 3)

            y: 70
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: root.prizes

                Button {
                    id: choice

                    required property int index
                    required property string modelData

                    objectName: "Prize" + index
                    width: 480
                    height: grid.cellHeight
                    scale: pressed ? 0.96 : 1

                    Cell { anchors.fill: parent }

                    Column {
                        anchors.centerIn: parent
                        spacing: choice.height * 0.04

                        // The greater the prize, the more coins.
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: -66

                            Repeater {
                                model: choice.index + 1

                                Picture { width: 120; height: 120; source: "qrc:/Art/Currency/Coins.svg" }
                            }
                        }
                        Label { anchors.horizontalCenter: parent.horizontalCenter; text: choice.modelData; size: 76; color: Theme.accent }
                        Rectangle {
                            width: 380
                            height: 80
                            radius: 40
                            color: Theme.well

                            Row {
                                anchors.centerIn: parent
                                spacing: 18

                                Caption { anchors.verticalCenter: parent.verticalCenter; text: "ENTRY" }
                                PublicRoomFee { anchors.verticalCenter: parent.verticalCenter; text: root.fees[choice.index]; size: 36 }
                            }
                        }
                    }
                }
            }
        }
    }
}
