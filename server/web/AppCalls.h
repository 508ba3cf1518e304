#pragma once

#include <deque>
#include <map>

#include "server/Services.h"
#include "server/web/AnalyticsLog.h"
#include "server/web/Calls.h"

namespace orvane::server {

/// The small calls: the two push functions, short links and analytics.
class AppCalls {
public:
    explicit AppCalls(Services& services)
        : services_(services), analytics_(services.options.dataDir) {}

    void AddTo(Calls& calls);

private:
    void SendPush(Fields& body, const std::string& token, Reply reply);
    void SendPushToTokens(Fields& body, const std::string& token, Reply reply);
    void Shorten(Fields& body, const std::string& token, Reply reply);
    void LogEvents(Fields& body, const std::string& token, Reply reply);

    /// Publishes a push notice, provided that `token` is a session whose account has pushed fewer
    /// than kPushesPerMinute in the last minute: each reaches every device, or a room's.
    void Push(const std::string& token, std::vector<std::string> topics, Payload notice,
              Reply reply);
    /// Counts a push of the account now, unless it has pushed its fill.
    bool MayPush(const std::string& accountId);

    static constexpr size_t kPushesPerMinute = 3;

    Services& services_;
    AnalyticsLog analytics_;
    /// When each account pushed within the last minute; on the loop's thread.
    std::map<std::string, std::deque<Millis>> pushedAt_;
};

}  // namespace orvane::server
