#pragma once

#include <algorithm>

#include "platform/engine/controls/PointerArea.h"

namespace orvane {

/// Chooses a value from 0 at its left edge to 1 at its right.
class Slider : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(double, value)
    /// Raised when the player moves it, not when `value` is assigned.
    Event<double> OnValueChanged;

    Slider() { keepsDrag = true; }

protected:
    void OnPointerDown(QPointF point) override { OnPointerDrag(point); }
    void OnPointerDrag(QPointF point) override {
        value = std::clamp(point.x() / width(), 0.0, 1.0);
        OnValueChanged(value);
    }
};

}  // namespace orvane
