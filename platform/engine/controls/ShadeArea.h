#pragma once

#include "platform/engine/controls/PointerArea.h"

namespace orvane {

/// Dims the whole breadth of the canvas and keeps what is below from being touched.
class ShadeArea : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    ShadeArea() { all_.insert(this); }
    ~ShadeArea() override { all_.remove(this); }

    /// How much of its dimness shows, by the darkest of the shades on the canvas: 0 for none.
    static double Darkest();

private:
    static inline QSet<ShadeArea*> all_;
};

/// The canvas's shade, carried into the ground around it, so that a pop-up dims the whole window.
class ShadeEcho : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The opacity of the echo: that of the darkest shade, with all it lies in.
    STATE(double, level)

protected:
    void Update() override { level = ShadeArea::Darkest(); }
};

}  // namespace orvane
