import Orvane

PopupFrame {
    // This version cannot go on, so there is nothing to go back to.
    wayOut: ""
    titleText: "UPDATE REQUIRED"
    messageText: "This version of Orvane is too old. Please update to keep playing."
    emoji: "🚀"
    yesText: "UPDATE"
}
