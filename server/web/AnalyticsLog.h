#pragma once

#include <mutex>
#include <vector>

#include "server/base/Clock.h"
#include "server/base/Result.h"

namespace orvane::server {

/// analytics.log: a time and an event's name a line. A full log replaces the one older generation.
class AnalyticsLog {
public:
    explicit AnalyticsLog(const std::filesystem::path& dataDir)
        : file_(dataDir / "analytics.log") {}

    Status Append(Millis time, const std::vector<std::string>& events);

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace orvane::server
