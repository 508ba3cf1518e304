/*
 * Turns Qt's mouse events into down, drag, up and click calls, with `pressed` marking a press in
 * progress.
 */
#include "platform/engine/controls/PointerArea.h"

namespace orvane {

void PointerArea::mousePressEvent(QMouseEvent* event) {
    if (!interactable || IsDestroyed()) return;
    setKeepMouseGrab(keepsDrag);
    pressed = true;
    OnPointerDown(event->position());
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (pressed) OnPointerDrag(event->position());
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed && contains(event->position());
    // This clears `pressed`, so `clicked` is worked out first. A later ungrab then returns early,
    // and OnPointerUp runs once per press.
    mouseUngrabEvent();
    if (clicked && interactable && IsActive()) OnClick();
}

void PointerArea::mouseUngrabEvent() {
    if (!pressed) return;
    pressed = false;
    if (!IsDestroyed()) OnPointerUp();
}

}  // namespace orvane
