import QtQuick
import Orvane

// The backing of a panel that lists a selection.
Section {
    id: root

    required property SelectionUI selection
    property bool offersMore

    note: selection.selectedCount + " / " + selection.maxAllowed

    Caption {
        x: 36
        y: 84
        visible: root.selection.selectedCount === 0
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
