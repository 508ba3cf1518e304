#pragma once

#include <QPointF>

class QQuickItem;

namespace orvane {

/// Where a card is shown: its centre, its anticlockwise turn in degrees and its size.
struct CardPose {
    QPointF position;
    double angle = 0;
    double scale = 1;

    /// The item's pose in the world.
    static CardPose InWorld(const QQuickItem* item);
    /// The item's pose in its parent.
    static CardPose Local(const QQuickItem* item);

    void ApplyInWorld(QQuickItem* item) const;
    void ApplyLocally(QQuickItem* item) const;

    /// The pose that lies `fraction` of the way to `goal`.
    CardPose Towards(const CardPose& goal, double fraction) const;
    /// Too close to tell apart.
    bool IsNear(const CardPose& other) const;
};

}  // namespace orvane
