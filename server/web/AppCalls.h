#pragma once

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

    /// Publishes a push notice, provided that `token` is a session.
    void Push(const std::string& token, std::vector<std::string> topics, Payload notice,
              Reply reply);

    Services& services_;
    AnalyticsLog analytics_;
};

}  // namespace orvane::server
