import QtQuick
import Orvane

DailyTaskElementUI {
    id: root

    reward: prize

    Cell { anchors.fill: parent; color: root.bgColor; highlighted: root.buttonDone && !root.collected }

    Caption { x: 40; y: 22; text: root.title; color: Theme.accent }
    // The menu's countdown stands at zero while the day's gift waits, but the tasks have not expired.
    Caption { anchors.right: button.right; y: 22; visible: /[1-9]/.test(text); text: root.expiry }
    Label {
        x: 40
        y: 62 + (root.height - 268) * 0.3
        width: root.width - 2 * x
        text: root.description
        fontSizeMode: Text.HorizontalFit
    }

    Column {
        x: 40
        anchors.verticalCenter: button.verticalCenter
        spacing: 14

        ProgressBar { width: 310; value: root.bar; fill: root.buttonDone ? Theme.good : Theme.accent }
        Caption { text: root.progressText; color: Theme.text }
    }
    RewardElement {
        id: prize
        anchors.right: button.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: button.verticalCenter
        cellSize: 88
        opacity: root.collected ? 0.4 : 1
    }
    PushButton {
        id: button
        objectName: "Task"
        x: root.width - width - 40
        y: root.height - height - 36 - (root.height - 268) * 0.2
        width: 220
        height: Theme.touch
        interactable: !root.collected
        text: root.collected ? "DONE" : root.buttonDone ? "COLLECT" : "PLAY"
        tone: root.buttonDone ? Theme.gold : Theme.teal
    }
}
