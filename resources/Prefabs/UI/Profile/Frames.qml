pragma ComponentBehavior: Bound
import QtQuick
import Orvane

AvatarFrameUI {
    anchors.fill: parent

    Page {
        title: "FRAMES"

        AvatarFrameStore {
            anchors.fill: parent
            frameRef: cells
            selectedBorder: mark
            profile: preview
            showDefault: true

            ChosenMark { id: mark }

            Cell {
                id: stage

                width: parent.width
                height: 300

                ProfileCard { id: preview; x: 60; y: 50; width: parent.width - 110; height: 200 }
            }

            ScrollList {
                id: list

                anchors.fill: parent
                anchors.topMargin: stage.height + Theme.gap
                columns: 4
                spacing: 20

                RowTemplate {
                    id: cells

                    AvatarFrameCell {
                        id: cell

                        display: frame
                        width: list.cellWidth
                        height: 264

                        Button {
                            objectName: cell.buttonName
                            anchors.fill: parent
                            scale: pressed ? 0.95 : 1

                            Cell { anchors.fill: parent }
                            FrameDisplay {
                                id: frame
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 16
                                width: 180
                                showsLock: true
                            }
                            Label {
                                anchors.centerIn: frame
                                visible: cell.vip
                                text: "VIP"
                                color: Theme.accent
                            }
                            Amount {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 228 - height / 2
                                icon: cell.priceImage
                                text: cell.note
                                size: Theme.fontSmall
                                color: frame.lockObject ? Theme.text : Theme.good
                            }
                        }
                    }
                }
            }
        }
    }
}
