#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// A rectangle that takes the pointer, so nothing below it can be touched. Every control is one;
/// its object name is the name by which screens and tests know it.
class PointerArea : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Off: the area still covers what is below it, but does not react.
    STATE(bool, interactable, true)
    /// The pointer is down on it.
    STATE(bool, pressed)
    /// A drag that began here is never taken over by a scrolling list around it.
    STATE(bool, keepsDrag)

    PointerArea() { setAcceptedMouseButtons(Qt::LeftButton); }

protected:
    // Points are Qt's own item coordinates; Input::Position() is the same place in the world.
    virtual void OnPointerDown(QPointF /*point*/) {}
    virtual void OnPointerDrag(QPointF /*point*/) {}
    /// Also when the press is taken away, by a list that scrolls or because the area is hidden.
    virtual void OnPointerUp() {}
    /// After OnPointerUp, when the pointer was released over the area.
    virtual void OnClick() {}

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};

}  // namespace orvane
