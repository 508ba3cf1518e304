import QtQuick
import Orvane

// A multiplier card that was spent on the match. Hidden without one.
ItemDisplayUI {
    id: root

    visible: itemId !== ""
    width: name.x + name.width
    height: 84

    Picture { width: root.height; height: width; source: root.image }
    Label { id: name; x: root.height + 4; height: root.height; text: root.nameText; size: 30; color: Theme.accent }
}
