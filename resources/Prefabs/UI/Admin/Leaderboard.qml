import QtQuick
import Orvane
import "../Boards"

AdminLeaderboardUI {
    id: root

    // The browsed group takes no press, and still must not look dimmed.
    component GroupTab: Tab { opacity: 1 }
    component Period: RankingList { anchors.fill: parent; visible: false; emptyText: "No players in this period." }

    deleteButton: remove
    typeButtons: groups
    periodTabs: periods
    panels: [daily, weekly, vip]
    anchors.fill: parent

    Page {
        title: "ADMINISTRATION"

        TabBar {
            id: groups

            width: parent.width

            GroupTab { objectName: "Multiplayer"; width: groups.tabWidth; text: "MATCHES" }
            GroupTab { objectName: "Singleplayer"; width: groups.tabWidth; text: "EVENTS" }
            GroupTab { objectName: "Private"; width: groups.tabWidth; text: "MAP" }
        }
        PeriodTabs { id: periods; y: groups.height + 14; width: parent.width }
        Item {
            id: stepper

            y: periods.y + periods.height
            width: parent.width
            height: 152

            RoundButton { objectName: "left"; anchors.verticalCenter: parent.verticalCenter; icon: "Back" }
            Heading { x: 116; width: 400; height: stepper.height; text: root.periodKey; size: Theme.fontLarge; color: Theme.accent }
            RoundButton { objectName: "right"; x: 528; anchors.verticalCenter: parent.verticalCenter; icon: "Next" }
            PushButton {
                id: remove
                objectName: "delete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 280
                height: 104
                text: "DELETE"
                tone: Theme.red
            }
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: stepper.y + stepper.height

            Period { id: daily }
            Period { id: weekly }
            Period { id: vip }
        }
    }
}
