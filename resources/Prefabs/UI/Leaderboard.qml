import QtQuick
import Orvane
import "Boards"

LeaderboardUI {
    component Matches: BoardPanel { hint: "Win a match" }
    component Events: BoardPanel { hint: "Win in an event" }
    component Places: BoardPanel { hint: "Win on the map" }

    groupTabs: groups
    periodTabs: periods
    leaderboards: [daily, weekly, vip, dailyEvents, weeklyEvents, vipEvents, dailyMap, weeklyMap, vipMap]
    anchors.fill: parent

    Page {
        title: "LEADERBOARD"

        TabBar {
            id: groups

            width: parent.width

            Tab { objectName: "Matches"; width: groups.tabWidth; text: "MATCHES"; emoji: "🃏"; isOn: true }
            Tab { objectName: "Events"; width: groups.tabWidth; text: "EVENTS"; emoji: "🏅" }
            Tab { objectName: "Map"; width: groups.tabWidth; text: "MAP"; emoji: "🌍" }
        }
        PeriodTabs { id: periods; y: groups.height + 14; width: parent.width }
        Item {
            anchors.fill: parent
            anchors.topMargin: periods.y + periods.height

            Matches { id: daily; leaderboard: 0; visible: true }
            Matches { id: weekly; leaderboard: 1 }
            Matches { id: vip; leaderboard: 6 }
            Events { id: dailyEvents; leaderboard: 2 }
            Events { id: weeklyEvents; leaderboard: 3 }
            Events { id: vipEvents; leaderboard: 7 }
            Places { id: dailyMap; leaderboard: 4 }
            Places { id: weeklyMap; leaderboard: 5 }
            Places { id: vipMap; leaderboard: 8 }
        }
    }
}
