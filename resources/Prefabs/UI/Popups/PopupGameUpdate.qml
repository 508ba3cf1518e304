import Orvane

PopupFrame {
    titleText: "UPDATE AVAILABLE"
    messageText: "A newer version of Orvane is out. Would you like to get it now?"
    emoji: "✨"
    yesText: "UPDATE"
    noText: "LATER"
}
