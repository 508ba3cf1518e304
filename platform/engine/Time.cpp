#include "platform/engine/Time.h"

#include <QDateTime>
#include <algorithm>

namespace orvane {

std::int64_t Time::DeviceMillis() { return QDateTime::currentMSecsSinceEpoch() + deviceShift_; }

void Time::Advance(double realSeconds) {
    // A stall or a suspended process must not use up the player's turn in one step.
    constexpr double kLongestGameStep = 1.0 / 3;
    realDelta_ = realSeconds;
    delta_ = std::min(realSeconds, kLongestGameStep) * Scale;
    real_ += realDelta_;
    game_ += delta_;
    ++frame_;
}

}  // namespace orvane
