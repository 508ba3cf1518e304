/*
 * Gathers pointer and key events as they arrive and turns them into a state that holds for one
 * frame. Observe sets pending flags, and BeginFrame moves them into the flags that the game reads,
 * while the pointer's position changes at once.
 */
#include "platform/engine/Input.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/engine/Geometry.h"

namespace orvane {

QPointF Input::Position() { return geometry::WindowToWorld(windowPosition_); }

void Input::Observe(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress: {
            // A held key repeats, and one press should leave one screen.
            const auto& key = static_cast<const QKeyEvent&>(event);
            backPending_ |= key.key() == Qt::Key_Escape && !key.isAutoRepeat();
            return;
        }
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
            // The cast below is valid for pointer events alone, so other types must leave here.
            return;
    }
    const auto& points = static_cast<const QPointerEvent&>(event).points();
    if (!points.isEmpty()) windowPosition_ = points.first().position();
}

void Input::BeginFrame() {
    // Taking the flag clears it: two releases between frames read as one, during one frame.
    released_ = std::exchange(releasePending_, false);
    back_ = std::exchange(backPending_, false);
}

}  // namespace orvane
