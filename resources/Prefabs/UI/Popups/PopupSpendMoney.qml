import Orvane

PopupFrame {
    titleText: "ARE YOU SURE?"
    yesText: "YES"
    noText: "NO"
}
