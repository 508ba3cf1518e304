#pragma once

#include <QPointF>

class QQuickItem;

/// The game counts y upwards and angles anticlockwise, Qt the other way. This is the one place that
/// converts. All lengths are canvas units; the world's origin is the canvas's bottom left corner.
namespace orvane::geometry {

/// The item's centre, seen from its parent's centre.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

/// The item's centre in the world.
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

/// The item's turn about its centre, in degrees.
double Angle(const QQuickItem* item);
void SetAngle(QQuickItem* item, double degrees);

QPointF WindowToWorld(QPointF windowPoint);

}  // namespace orvane::geometry
