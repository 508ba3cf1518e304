import QtQuick
import Orvane

// A button that offers a video for some of `currency`.
VideoOfferUI {
    id: root

    width: 480
    height: 112

    PushButton {
        objectName: "Free" + root.currency
        anchors.fill: parent
        emoji: "🎬"
        text: "+" + root.amount + " " + root.currency.toUpperCase()
        fontSize: Theme.fontBody
    }
}
