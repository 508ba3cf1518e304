import Orvane

PopupFrame {
    titleText: "FREE REWARD"
    messageText: "Watch a short video for a reward?"
    emoji: "🎬"
    yesText: "WATCH"
    noText: "NO"
}
