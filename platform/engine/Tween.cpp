/*
 * Runs animations as routines that take one step per frame: Tween turns elapsed time into values,
 * and the others feed those values to an item's position, scale or opacity.
 */
#include "platform/engine/Tween.h"

#include <cmath>

#include "platform/engine/Geometry.h"

namespace orvane {

Routine Tween(double from, double to, Timing timing, std::function<void(double)> apply) {
    const QEasingCurve curve(timing.easing);
    const double start = Time::Now(timing.clock);
    // The margin keeps rounding in the clock from adding a frame at the very end. With a duration
    // of 0 the loop is skipped, so nothing is divided by zero. While the game clock stands still,
    // the value holds.
    for (double elapsed = 0; elapsed < timing.seconds - 1e-9;
         elapsed = Time::Now(timing.clock) - start) {
        apply(std::lerp(from, to, curve.valueForProgress(elapsed / timing.seconds)));
        AWAIT(NextFrame());
    }
    apply(to);
}

Routine MoveTo(Ref<QQuickItem> item, QPointF position, Timing timing) {
    if (!item) co_return;
    const QPointF start = geometry::LocalPosition(item);
    AWAIT(Tween(0, 1, timing, [=](double progress) {
        if (item) geometry::SetLocalPosition(item, start + (position - start) * progress);
    }));
}

Routine ScaleTo(Ref<QQuickItem> item, double scale, Timing timing) {
    if (!item) co_return;
    AWAIT(Tween(item->scale(), scale, timing, Guard(item, [=](double v) { item->setScale(v); })));
}

Routine FadeTo(Ref<QQuickItem> item, double opacity, Timing timing) {
    if (!item) co_return;
    const auto apply = Guard(item, [=](double value) { item->setOpacity(value); });
    AWAIT(Tween(item->opacity(), opacity, timing, apply));
}

}  // namespace orvane
