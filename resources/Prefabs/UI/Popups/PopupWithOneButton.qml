import Orvane

PopupFrame {
    yesText: "OK"
}
