#pragma once

#include "server/base/Crypto.h"
#include "server/base/Json.h"
#include "server/broker/Broker.h"

namespace orvane::server {

inline constexpr char kPushToAllTopic[] = "push";

inline std::string PushTopic(const std::string& token) { return "push:" + token; }

/// Other players get to see a token, and must not be able to listen with it: that takes the secret.
inline std::string PushToken(const std::string& deviceSecret) {
    return Sha256("push " + deviceSecret);
}

/// What goes through the broker: the account to pass over (or nothing), a space and the event.
inline Payload PushNotice(const std::string& exceptAccountId, const std::string& from,
                          const std::string& body) {
    const Json event = {{"event", "push"}, {"from", from}, {"title", "Orvane"}, {"body", body}};
    return MakePayload(exceptAccountId + ' ' + Dump(event));
}

/// The event in a notice, or null when it is not meant for this account.
inline Payload PushEventFor(const std::string& accountId, const std::string& notice) {
    if (!accountId.empty() && notice.starts_with(accountId)) return nullptr;
    return MakePayload(notice.substr(notice.find(' ') + 1));
}

}  // namespace orvane::server
