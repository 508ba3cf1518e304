#pragma once

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace orvane {

/// Spins, with everything in it.
class RotateObject : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Anticlockwise turns per second of game time.
    STATE(double, speed, 1)

protected:
    void Update() override {
        const double angle = geometry::Angle(this) + speed * 360 * Time::Delta();
        geometry::SetAngle(this, std::fmod(angle, 360));
    }
};

}  // namespace orvane
