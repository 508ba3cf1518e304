/*
 * Tells the server's time, optionally shifted by an offset file, and formats dates for HTTP.
 */
#include "server/base/Clock.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace orvane::server {

Millis Clock::Now() const {
    double seconds = 0;
    // The file is read on every call, so a new offset works at once. A missing or unreadable file
    // leaves 0; a content of -1.5 moves the date back by 1500 ms.
    if (!offsetFile_.empty()) std::ifstream(offsetFile_) >> seconds;
    return (calendar_ ? calendar_() : MachineTime()) + static_cast<Millis>(seconds * 1000);
}

Millis Clock::MachineTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::string HttpDate(Millis time) {
    const std::time_t seconds = time / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&utc, "%a, %d %b %Y %H:%M:%S GMT");
    return text.str();
}

}  // namespace orvane::server
