import Orvane

PopupFrame {
    // Either answer replaces one copy of the progress: only a deliberate tap chooses.
    wayOut: ""
    titleText: "WHICH PROGRESS?"
    messageText: "This device has progress that is not in your account. Which copy would you like to keep? The other one is replaced."
    emoji: "☁️"
    yesText: "CLOUD COPY"
    noText: "THIS DEVICE"
}
