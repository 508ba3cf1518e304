#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace orvane::server {

/// Milliseconds since 1970, UTC.
using Millis = int64_t;

constexpr Millis ToMillis(std::chrono::milliseconds duration) { return duration.count(); }

/// The server's date: the machine's, moved by the seconds in a file when a test has given one.
class Clock {
public:
    explicit Clock(std::filesystem::path offsetFile) : offsetFile_(std::move(offsetFile)) {}

    Millis Now() const;
    static Millis MachineTime();

private:
    std::filesystem::path offsetFile_;
};

/// Such as "Sun, 06 Nov 1994 08:49:37 GMT", whatever the locale.
std::string HttpDate(Millis time);

}  // namespace orvane::server
