import QtQuick
import Orvane

// The backing of a panel that lists a selection.
Section {
    id: root

    required property int count
    required property int limit
    property bool offersMore

    note: count + " / " + limit

    Caption {
        x: 36
        y: 84
        visible: root.count === 0
        text: "None selected yet."
    }
    PushButton {
        objectName: "More"
        x: parent.width - width - 24
        y: 20
        visible: root.offersMore
        width: 220
        height: Theme.touch
        text: "MORE"
    }
}
