import Orvane

PopupFrame {
    modal: false
}
