import QtQuick
import Orvane

// A raised sheet with a gold edge: the body of pop-ups and dialogs.
Rectangle {
    radius: Theme.radius + 8
    border.width: 4
    border.color: Theme.accent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }
}
