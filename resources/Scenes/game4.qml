import QtQuick
import "../Prefabs/Match"

MatchScene {
    id: root

    seating: [localSeat, leftSeat, oppositeSeat, rightSeat]
    otherPanels: [leftPanel, oppositePanel, rightPanel]
    sideSeats: [
        Seat {
            id: leftSeat
            place: Qt.point(180, root.centre.y + 40)
            centre: root.centre
            turn: 90
        },
        Seat {
            id: rightSeat
            place: Qt.point(root.width - 180, root.centre.y + 40)
            centre: root.centre
            turn: -90
        }
    ]
    sidePanels: [
        SeatPanel { id: leftPanel; seat: leftSeat; number: 1; x: 124; y: root.centre.y - 316 },
        SeatPanel { id: rightPanel; seat: rightSeat; number: 3; x: root.width - 124; y: root.centre.y - 316 }
    ]
}
