#include "platform/engine/controls/ShadeArea.h"

#include "platform/engine/Stage.h"

namespace orvane {

double ShadeArea::Darkest() {
    QQuickItem* canvas = Stage::Canvas();
    double darkest = 0;
    for (const ShadeArea* shade : all_) {
        if (!shade->isVisible() || !canvas->isAncestorOf(shade)) continue;
        // Only a shade that reaches both sides of the canvas meets the ground beyond them.
        const QRectF place = shade->mapRectToItem(canvas, shade->boundingRect());
        if (place.left() > 0 || place.right() < canvas->width()) continue;
        double opacity = 1;
        for (const QQuickItem* item = shade; item && item != canvas; item = item->parentItem()) {
            opacity *= item->opacity();
        }
        darkest = std::max(darkest, opacity);
    }
    return darkest;
}

}  // namespace orvane
