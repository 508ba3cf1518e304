/*
 * Logs the player in through the sandbox's sheet and answers friend requests from the sandbox
 * server. A login leaves its token and permissions in static members, which Get checks before it
 * sends anything. Cancelling and failing come back as JSON, not as a failed task.
 */
#include "platform/device/social/SocialNetwork.h"

#include "platform/device/Http.h"
#include "platform/device/Network.h"
#include "platform/device/social/SandboxSignIn.h"
#include "platform/engine/Log.h"
#include "platform/engine/Stage.h"

namespace orvane {

void SocialNetwork::ActivateApp() { Log::Info("The app was activated."); }

Task<Json> SocialNetwork::LogInWithReadPermissions(const QStringList& permissions) {
    return Transform(SandboxSignIn::Ask("Facebook"), Stage::Canvas(),
                     [permissions](const std::optional<SandboxUser>& user) {
                         // A cancelled login leaves an earlier token and its permissions as they
                         // were.
                         if (!user) return Json{{"cancelled", true}};
                         accessToken_ = user->token;
                         // Whatever was asked for counts as granted.
                         permissions_ = permissions;
                         return Json{{"user_id", user->id}};
                     });
}

Task<Json> SocialNetwork::Get(const QString& query) {
    // LogOut clears only the token, so the login is checked as well as the permissions. The ID
    // before "/friends" is not looked at: the token alone tells the server whose friends to list.
    if (!IsLoggedIn() || !query.endsWith("/friends") || !permissions_.contains("user_friends")) {
        return Task<Json>::Done({{"error", "Not permitted"}});
    }
    const auto request =
        http::Post(Network::ServerAddress("/v1/sandbox/friends"), {{"accessToken", accessToken_}});
    return Transform(request, Stage::Canvas(), [](const HttpResponse& response) {
        const Json reply = response.AsJson();
        const Json& friends = json::Field(reply, "friends");
        return friends.is_array() ? Json{{"data", friends}} : Json{{"error", response.error}};
    });
}

}  // namespace orvane
