import QtQuick
import "../Prefabs/Match"

MatchScene {
    seating: [localSeat, oppositeSeat]
    otherPanels: [oppositePanel]
}
