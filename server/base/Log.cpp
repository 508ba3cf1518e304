#include "server/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace orvane::server {
namespace {

spdlog::logger& Logger() {
    // Never destroyed: an embedded server may outlive other static objects.
    static auto* logger =
        new spdlog::logger("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // The time and the words, without the logger's name and level in brackets.
    logger->set_pattern("%Y-%m-%d %H:%M:%S %v");
    return *logger;
}

}  // namespace

void SetLogVerbose(bool verbose) {
    Logger().set_level(verbose ? spdlog::level::info : spdlog::level::err);
}

void LogInfo(const std::string& text) { Logger().log(spdlog::level::info, text); }

void LogError(const std::string& text) { Logger().log(spdlog::level::err, text); }

void OutageLog::Failed(const std::string& reason) {
    if (down_.exchange(true)) return;
    LogError(engine_ + " is unavailable, and calls that need it fail: " + reason);
}

void OutageLog::Worked() {
    if (down_.exchange(false)) LogInfo(engine_ + " is available again");
}

}  // namespace orvane::server
