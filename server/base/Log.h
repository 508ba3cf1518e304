#pragma once

#include <atomic>
#include <string>

namespace orvane::server {

/// The log goes to standard error. Passwords, tokens and the engines' URLs never go into it.
void SetLogVerbose(bool verbose);
void LogInfo(const std::string& text);
void LogError(const std::string& text);

/// Logs when an engine goes away and when it is back, rather than every call that fails.
class OutageLog {
public:
    explicit OutageLog(std::string engine) : engine_(std::move(engine)) {}

    void Failed(const std::string& reason);
    void Worked();

private:
    std::string engine_;
    std::atomic<bool> down_ = false;
};

}  // namespace orvane::server
