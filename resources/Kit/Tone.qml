import QtQuick

// A button's face from top to bottom, its lip and its text. It is not inline in Theme, because Qt 6.4
// would then compile Theme, and all that uses it, anew at every start.
QtObject {
    property color top
    property color bottom
    property color lip
    property color ink: "#FFFFFF"
}
