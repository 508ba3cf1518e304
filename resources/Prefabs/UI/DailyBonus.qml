pragma ComponentBehavior: Bound
import QtQuick
import Orvane

DailyBonusUI {
    id: root

    anchors.fill: parent

    Page {
        title: "DAILY BONUS"

        Label {
            id: hint
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Come back every day for the next gift."
            color: Theme.textDim
        }

        Flow {
            id: days

            y: hint.height + 40
            width: parent.width
            height: parent.height - y
            spacing: Theme.gap

            Repeater {
                model: 7

                Cell {
                    id: day

                    required property int index
                    readonly property bool isLast: index === 6
                    readonly property bool collected: index < root.nextDay

                    width: isLast ? days.width : (days.width - 2 * days.spacing) / 3
                    height: Math.min(520, (days.height - 2 * days.spacing) / 3)
                    highlighted: root.canCollect && index === root.nextDay
                    color: highlighted ? Qt.alpha(Theme.accent, 0.2) : isLast ? "#3B2F63" : Theme.cell

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 22
                        text: "DAY " + (day.index + 1)
                        color: day.highlighted || day.isLast ? Theme.accent : Theme.text
                        font.letterSpacing: 2
                    }
                    GiftRow {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -22
                        contents: root.gifts[day.index] ?? []
                        cellSize: contents.length === 2 ? 120 : Math.min(170, day.height * 0.34)
                        opacity: day.collected ? 0.35 : 1
                    }
                    Badge {
                        x: day.width - width - 16
                        y: 18
                        height: 52
                        visible: day.collected
                        color: Theme.teal.bottom

                        Icon { anchors.centerIn: parent; name: "Check"; size: 36 }
                    }
                    PushButton {
                        objectName: "Collect"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: day.height - height - 20
                        width: day.isLast ? 420 : day.width - 32
                        height: Theme.touch
                        interactable: day.highlighted
                        text: root.buttonTexts[day.index] ?? ""
                        tone: Theme.gold
                    }
                }
            }
        }
    }
}
