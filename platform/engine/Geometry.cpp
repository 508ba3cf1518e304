/*
 * Converts between Qt's top left positions with y downwards and the game's centre positions with y
 * upwards, by going through the item's centre and turning y round. LocalPosition and both position
 * setters dereference the item's parent, so it must have one; the world functions need the canvas
 * of Stage.
 */
#include "platform/engine/Geometry.h"

#include "platform/engine/Stage.h"

namespace orvane::geometry {
namespace {

QPointF CentreOf(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

/// Canvas to world, and back.
QPointF FlipOnCanvas(QPointF point) { return {point.x(), Stage::Canvas()->height() - point.y()}; }

}  // namespace

QPointF LocalPosition(const QQuickItem* item) {
    // A 20 by 20 child at (0, 0) in a 100 by 100 parent gives 0 + 10 - 50 = -40 on both axes,
    // hence (-40, 40): left and up.
    const QPointF offset = item->position() + CentreOf(item) - CentreOf(item->parentItem());
    return {offset.x(), -offset.y()};
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
    const QPointF offset(position.x(), -position.y());
    item->setPosition(CentreOf(item->parentItem()) + offset - CentreOf(item));
}

QPointF WorldPosition(const QQuickItem* item) {
    return FlipOnCanvas(item->mapToItem(Stage::Canvas(), CentreOf(item)));
}

void SetWorldPosition(QQuickItem* item, QPointF position) {
    // The mapping also undoes any turn or scale of the ancestors.
    const QPointF centre = item->parentItem()->mapFromItem(Stage::Canvas(), FlipOnCanvas(position));
    item->setPosition(centre - CentreOf(item));
}

double Angle(const QQuickItem* item) { return -item->rotation(); }

void SetAngle(QQuickItem* item, double degrees) { item->setRotation(-degrees); }

QPointF WindowToWorld(QPointF windowPoint) {
    return FlipOnCanvas(Stage::Canvas()->mapFromScene(windowPoint));
}

}  // namespace orvane::geometry
