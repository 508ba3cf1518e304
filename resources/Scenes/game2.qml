import QtQuick
import "../Prefabs/Match"

MatchScene {
    players: [localSeat, oppositeSeat]
}
