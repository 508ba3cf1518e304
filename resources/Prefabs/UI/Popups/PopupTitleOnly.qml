import Orvane

PopupFrame {
    modal: false
    // Clear of the piles and of a winning hand.
    rise: 470
}
