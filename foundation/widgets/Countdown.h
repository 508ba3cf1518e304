#pragma once

#include <QString>
#include <cmath>

#include "foundation/text/StringFormatMethods.h"
#include "platform/engine/Time.h"

namespace orvane {

/// Whole seconds that run down to 0 on real time.
class Countdown {
public:
    void Set(double secondsLeft) { end_ = Time::Real() + secondsLeft; }
    int SecondsLeft() const {
        return static_cast<int>(std::clamp(std::ceil(end_ - Time::Real() - 1e-6), 0.0, 1e9));
    }

    /// The time left as a clock text, or `endText` once it is over.
    QString Text(const QString& endText = "00:00") const {
        const int seconds = SecondsLeft();
        return seconds > 0 ? StringFormatMethods::GetFormattedStringOfGivenSeconds(seconds)
                           : endText;
    }

private:
    double end_ = 0;
};

}  // namespace orvane
