/*
 * Reads a card's pose from an item, in its parent or summed up to the stage's canvas, writes it
 * back in either frame, and blends and compares poses. Angles add up along the parents while
 * scales multiply, and ApplyInWorld takes the parent's share out again.
 */
#include "match/cards/CardPose.h"

#include <cmath>

#include "platform/engine/Geometry.h"
#include "platform/engine/Stage.h"

namespace orvane {

CardPose CardPose::InWorld(const QQuickItem* item) {
    CardPose pose{geometry::WorldPosition(item)};
    for (; item && item != Stage::Canvas(); item = item->parentItem()) {
        pose.angle += geometry::Angle(item);
        pose.scale *= item->scale();
    }
    return pose;
}

CardPose CardPose::Local(const QQuickItem* item) {
    return {geometry::LocalPosition(item), geometry::Angle(item), item->scale()};
}

// With a parent at 10 degrees and scale 2, a world pose of 30 degrees and scale 1 is set as 20
// degrees and 0.5. The parent's scale must not be 0.
void CardPose::ApplyInWorld(QQuickItem* item) const {
    const CardPose parent = InWorld(item->parentItem());
    geometry::SetWorldPosition(item, position);
    geometry::SetAngle(item, angle - parent.angle);
    item->setScale(scale / parent.scale);
}

void CardPose::ApplyLocally(QQuickItem* item) const {
    geometry::SetLocalPosition(item, position);
    geometry::SetAngle(item, angle);
    item->setScale(scale);
}

CardPose CardPose::Towards(const CardPose& goal, double fraction) const {
    return {position + (goal.position - position) * fraction,
            std::lerp(angle, goal.angle, fraction), std::lerp(scale, goal.scale, fraction)};
}

bool CardPose::IsNear(const CardPose& other) const {
    return (position - other.position).manhattanLength() < 1 &&
           std::abs(angle - other.angle) < 0.2 && std::abs(scale - other.scale) < 0.005;
}

}  // namespace orvane
