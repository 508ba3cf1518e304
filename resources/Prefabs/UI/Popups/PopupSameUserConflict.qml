import Orvane

PopupFrame {
    titleText: "WHICH PROGRESS?"
    messageText: "This device has progress that is not in your account. Which copy would you like to keep? The other one is replaced."
    emoji: "☁️"
    yesText: "CLOUD COPY"
    noText: "THIS DEVICE"
}
