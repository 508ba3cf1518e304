/*
 * Appends timestamped events to a file, one per line, under a lock. A file that has reached 4 MiB
 * first becomes the ".1" file, replacing the previous one.
 */
#include "server/web/AnalyticsLog.h"

#include <fstream>

namespace orvane::server {

Status AnalyticsLog::Append(Millis time, const std::vector<std::string>& events) {
    constexpr uintmax_t kMostLogBytes = 4 << 20;
    const std::lock_guard lock(mutex_);
    std::error_code error;
    // A missing file yields the largest size and an error, hence the second test.
    if (std::filesystem::file_size(file_, error) >= kMostLogBytes && !error) {
        std::filesystem::rename(file_, file_.string() + ".1", error);
    }
    std::ofstream log(file_, std::ios::app);
    for (const std::string& event : events) log << time << ' ' << event << '\n';
    if (!log.flush()) return Unavailable("cannot write the analytics log");
    return Ok{};
}

}  // namespace orvane::server
