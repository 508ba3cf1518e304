pragma ComponentBehavior: Bound
import QtQuick
import Orvane

DailyTasksUI {
    id: root

    taskRef: rows
    jackpot: prize
    bgColors: ["#1E4A42", "#3B2F63", "#5A3A1F", "#55222F"]
    anchors.fill: parent

    Page {
        title: "DAILY TASKS"

        ScrollList {
            id: list

            width: parent.width
            height: footer.y - Theme.gap

            RowTemplate {
                id: rows

                TaskRow {
                    width: list.cellWidth
                    height: Math.max(268, Math.min(340, Math.floor((list.height - 3 * list.spacing) / 4)))
                }
            }
        }

        Cell {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: 290
            highlighted: true
            color: root.canClaimJackpot ? Qt.alpha(Theme.accent, 0.2) : Theme.well

            Heading { y: 20; width: parent.width; text: "DAILY JACKPOT"; size: Theme.fontBody; color: Theme.accent }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 70; text: "Finish all four tasks" }
            RewardElement { id: prize; x: 40; anchors.verticalCenter: claim.verticalCenter; cellSize: 108 }
            PushButton {
                id: claim
                objectName: "Collect"
                x: parent.width - width - 40
                y: 136
                width: 300
                height: 112
                interactable: root.canClaimJackpot
                text: root.jackpotClaimButtonText
                tone: Theme.gold
            }
        }
    }
}
