#include "platform/engine/Time.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace orvane {

std::int64_t Time::CalendarMillis() {
    return isPinned_ ? pinnedCalendar_.load() : QDateTime::currentMSecsSinceEpoch();
}

void Time::PinCalendar(std::int64_t millis) {
    pinnedAt_ = millis - std::llround(real_ * 1000);
    pinnedCalendar_ = millis;
    isPinned_ = true;
}

void Time::Advance(double realSeconds) {
    // A stall or a suspended process must not use up the player's turn in one step.
    constexpr double kLongestGameStep = 1.0 / 3;
    realDelta_ = realSeconds;
    delta_ = std::min(realSeconds, kLongestGameStep) * Scale;
    real_ += realDelta_;
    game_ += delta_;
    ++frame_;
    if (isPinned_) pinnedCalendar_ = pinnedAt_ + std::llround(real_ * 1000);
}

}  // namespace orvane
