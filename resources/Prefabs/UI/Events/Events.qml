pragma ComponentBehavior: Bound
import QtQuick
import Orvane

EventsUI {
    id: root

    tabs: bar
    commonView: common
    specialView: special
    liveView: live
    commonRef: commonRows
    specialRef: specialRows
    liveRef: liveRows
    anchors.fill: parent

    Page {
        title: "EVENTS"

        TabBar {
            id: bar

            width: parent.width

            Tab { objectName: "Common"; width: bar.tabWidth; text: "COMMON"; isOn: true }
            Tab { objectName: "Special"; width: bar.tabWidth; text: "SPECIAL" }
            Tab { objectName: "Live"; width: bar.tabWidth; text: "LIVE" }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: bar.height + Theme.gap

            ScrollList {
                id: common
                anchors.fill: parent
                RowTemplate { id: commonRows; ChallengeRow { width: common.cellWidth } }
            }
            ScrollList {
                id: special
                anchors.fill: parent
                visible: false
                RowTemplate { id: specialRows; ChallengeRow { width: special.cellWidth } }
            }
            ScrollList {
                id: live
                anchors.fill: parent
                visible: false
                RowTemplate { id: liveRows; ChallengeRow { width: live.cellWidth } }
            }
        }
    }
}
