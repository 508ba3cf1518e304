import Orvane

PopupFrame {
    yesText: "YES"
    noText: "NO"
}
