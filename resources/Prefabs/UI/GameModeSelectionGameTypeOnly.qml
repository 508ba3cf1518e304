import "../Match"

ModeChooser {
    offersSeating: false
}
