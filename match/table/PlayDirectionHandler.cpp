/*
 * Swaps the two arrows when the direction of play changes and turns the shown one on each update,
 * fast for a second after a change and then easing back to the resting speed.
 */
#include "match/table/PlayDirectionHandler.h"

#include <cmath>

#include "platform/engine/Geometry.h"

namespace orvane {

void PlayDirectionHandler::SetDirection(int newDirection) {
    const int index = newDirection > 0 ? 1 : 0;
    if (index == direction) return;
    indicators[std::exchange(direction, index)]->setVisible(false);
    indicators[direction]->setVisible(true);
    wait = 1;
    speed = 5 * rotationSpeed;
}

void PlayDirectionHandler::SetColor(int index) {
    const QList<QColor> colors{Qt::red, Qt::yellow, Qt::green, Qt::blue};
    indicators[direction]->setVisible(true);
    tint = colors.value(index, tint);
}

void PlayDirectionHandler::Update() {
    QQuickItem* arrow = indicators[direction];
    // Speed 1 gives 60 degrees a second, so a change of direction starts at 300 when rotationSpeed
    // is 1.
    const double turn = Time::Delta() * speed * 60 * Direction();
    geometry::SetAngle(arrow, std::fmod(geometry::Angle(arrow) - turn, 360));
    if (wait > 0) {
        wait -= Time::Delta();
    } else {
        // The cap at 1 keeps a long frame from carrying the speed past its goal.
        speed += (rotationSpeed - speed) * std::min(Time::Delta(), 1.0);
    }
}

}  // namespace orvane
