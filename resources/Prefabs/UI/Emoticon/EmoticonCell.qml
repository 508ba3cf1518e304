import QtQuick
import Orvane
import "../Cosmetics"

EmoticonDisplay {
    id: root

    width: 228
    height: 280
    scale: button.pressed ? 0.96 : 1

    PriceTag { entry: root; anchors.horizontalCenter: parent.horizontalCenter; y: 216 }
    TickBox { anchors.horizontalCenter: parent.horizontalCenter; y: 212; visible: !root.lockIcon; ticked: root.checkMark }
    Button { id: button; objectName: "Emoticon:" + root.entryId; anchors.fill: parent }
}
