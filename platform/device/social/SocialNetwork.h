#pragma once

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace orvane {

/// The player's login to the social network, which lasts for the run. The server's sandbox plays
/// the network's part.
class SocialNetwork {
public:
    /// The sandbox needs no setting up, so the callback comes at once.
    static void Initialize(const Action& onReady) { onReady(); }
    /// Tells the network that the app was started. The sandbox counts nothing: this only logs.
    static void ActivateApp();

    static bool IsLoggedIn() { return !accessToken_.isEmpty(); }
    static const QString& AccessToken() { return accessToken_; }

    /// The result is a map that holds "user_id", or else "cancelled".
    static Task<Json> LogInWithReadPermissions(const QStringList& permissions);
    static void LogOut() { accessToken_.clear(); }

    /// A graph request. "ID/friends" gives {"data": [{"id", "name"}, ...]} for the logged-in user
    /// who granted "user_friends"; anything else, and any failure, gives {"error": text}.
    static Task<Json> Get(const QString& query);

private:
    static inline QString accessToken_;
    static inline QStringList permissions_;
};

}  // namespace orvane
