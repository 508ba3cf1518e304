import QtQuick
import Orvane

// A challenge's reward in a place of fixed height. A bundle of emoticon cards alone draws them
// enlarged, so its cells are smaller and stand further in.
RewardElement {
    id: root

    property real size: 96
    property real inset
    readonly property bool enlarged: coinsAmount === 0

    x: inset + (enlarged ? size * 0.4 : 0)
    cellSize: enlarged ? size * 0.64 : size
}
