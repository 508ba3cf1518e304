#pragma once

#include <QEasingCurve>
#include <QQuickItem>

#include "platform/engine/Routine.h"

namespace orvane {

/// The named easings; any other QEasingCurve type works too.
namespace ease {
constexpr auto linear = QEasingCurve::Linear;
constexpr auto easeInSine = QEasingCurve::InSine;
constexpr auto easeOutSine = QEasingCurve::OutSine;
constexpr auto easeInOutSine = QEasingCurve::InOutSine;
constexpr auto easeOutQuad = QEasingCurve::OutQuad;
constexpr auto easeOutCubic = QEasingCurve::OutCubic;
constexpr auto easeOutExpo = QEasingCurve::OutExpo;
constexpr auto easeInBack = QEasingCurve::InBack;
constexpr auto easeOutBack = QEasingCurve::OutBack;
}  // namespace ease

struct Timing {
    double seconds;
    QEasingCurve::Type easing = ease::linear;
    Clock clock = Clock::Game;
};

/// Calls `apply` with `from` at once, with a value on the way in each frame, and last with `to`.
Routine Tween(double from, double to, Timing timing, std::function<void(double)> apply);

// These start from the item's present state and end quietly when the item is destroyed.

/// `position` is a local position (see Geometry.h).
Routine MoveTo(Ref<QQuickItem> item, QPointF position, Timing timing);
Routine ScaleTo(Ref<QQuickItem> item, double scale, Timing timing);
Routine FadeTo(Ref<QQuickItem> item, double opacity, Timing timing);

}  // namespace orvane
