pragma ComponentBehavior: Bound
import QtQuick
import Orvane

RankingListUI {
    id: root

    property string emptyText

    myself: own
    player: rows

    RankRow { id: own; width: root.width; isOwn: true }
    Rectangle { id: rule; y: own.height + 18; width: root.width; height: 3; color: Theme.line }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: rule.y + 21
        spacing: 14
        busy: root.loader
        emptyEmoji: root.unreachable ? "📡" : "🏆"
        emptyText: !root.noplayer ? ""
                 : root.unreachable ? "The ranks could not be loaded.\nPlease check your internet."
                 : root.emptyText

        RowTemplate { id: rows; RankRow { width: list.cellWidth } }
    }
}
