import "../Match"

ModeChooser {}
