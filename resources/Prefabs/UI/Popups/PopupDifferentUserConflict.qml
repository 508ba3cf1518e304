import Orvane

PopupFrame {
    // Either answer replaces one copy of the progress: only a deliberate tap chooses.
    wayOut: ""
    titleText: "ANOTHER ACCOUNT"
    messageText: "This device has unsaved progress of another account. Loading this account replaces it; signing out keeps it."
    emoji: "👥"
    yesText: "LOAD ACCOUNT"
    noText: "SIGN OUT"
}
