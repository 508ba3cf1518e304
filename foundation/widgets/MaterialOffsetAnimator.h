#pragma once

#include <cmath>

#include "platform/engine/Component.h"

namespace orvane {

/// Scrolls a texture sideways: the template shifts its picture by `offset`.
class MaterialOffsetAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Texture widths per second of game time.
    STATE(double, speed, 1)
    /// In texture widths; x stays between 0 and 1.
    STATE(QPointF, offset)

protected:
    void Update() override {
        const double x = offset->x() + Time::Delta() * speed;
        offset = QPointF(x - std::floor(x), offset->y());
    }
};

}  // namespace orvane
