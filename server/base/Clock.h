#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace orvane::server {

/// Milliseconds since 1970, UTC.
using Millis = int64_t;

constexpr Millis ToMillis(std::chrono::milliseconds duration) { return duration.count(); }

/// Where a date comes from; an empty one is the machine's clock.
using Calendar = std::function<Millis()>;

/// The server's date: the calendar's, moved by the seconds in a file when a test has given one.
class Clock {
public:
    explicit Clock(std::filesystem::path offsetFile, Calendar calendar = {})
        : offsetFile_(std::move(offsetFile)), calendar_(std::move(calendar)) {}

    Millis Now() const;
    static Millis MachineTime();

private:
    std::filesystem::path offsetFile_;
    Calendar calendar_;
};

/// Such as "Sun, 06 Nov 1994 08:49:37 GMT", whatever the locale.
std::string HttpDate(Millis time);

}  // namespace orvane::server
