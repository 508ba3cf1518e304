#include "platform/engine/Input.h"

#include <QMouseEvent>

#include "platform/engine/Geometry.h"

namespace orvane {

QPointF Input::Position() { return geometry::WindowToWorld(windowPosition_); }

void Input::Observe(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonRelease:
            releasePending_ |= static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
            break;
        case QEvent::TouchEnd:
            releasePending_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            break;
        default:
            return;
    }
    const auto& points = static_cast<const QPointerEvent&>(event).points();
    if (!points.isEmpty()) windowPosition_ = points.first().position();
}

void Input::BeginFrame() { released_ = std::exchange(releasePending_, false); }

}  // namespace orvane
