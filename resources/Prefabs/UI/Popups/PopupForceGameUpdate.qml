import Orvane

PopupFrame {
    titleText: "UPDATE REQUIRED"
    messageText: "This version of Orvane is too old. Please update to keep playing."
    emoji: "🚀"
    yesText: "UPDATE"
}
