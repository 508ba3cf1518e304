import QtQuick
import Orvane

// What the reward pop-ups share: a sheet that springs up in a burst of confetti, and "Close".
Shade {
    default property alias content: body.data
    readonly property Item panel: sheet
    property alias title: sheet.title

    Sheet {
        id: sheet

        Column { id: body; width: parent.width; spacing: 56 }
        PushButton { objectName: "Close"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; text: "COLLECT"; tone: Theme.gold }
    }
    Confetti {}
}
