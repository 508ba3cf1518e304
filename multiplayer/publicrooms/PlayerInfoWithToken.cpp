/*
 * Builds the local player's seat and converts seats to and from their stored form; a new seat
 * carries the first of the local ids, while any of them marks a stored seat as the player's own.
 */
#include "multiplayer/publicrooms/PlayerInfoWithToken.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/push/PushNotificator.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/cloud/ServerCalls.h"
#include "profile/ProfileHandler.h"

namespace orvane {

PlayerInfoWithToken PlayerInfoWithToken::Local() {
    return {PushNotificator::PushToken, LocalIds().value(0), ProfileHandler::Instance->Profile};
}

QStringList PlayerInfoWithToken::LocalIds() {
    // After a start, the room can arrive before the transport has taken the social id.
    QStringList ids{MultiplayerHandler::Instance->UserId, ServerHandler::Instance->UserId(),
                    ProfileHandler::Instance->Profile.fbId};
    // An id that is not set yet must not match a seat whose id is empty.
    ids.removeAll(QString());
    return ids;
}

Json PlayerInfoWithToken::ToDictionary() const {
    return {{"T", Token}, {"I", UserId}, {"P", Profile.ToShortDictionary()}};
}

// One bad field discards the seat, and LoadDictionary then refuses the whole room.
std::optional<PlayerInfoWithToken> PlayerInfoWithToken::FromDictionary(const Json& data) {
    JsonReader in(data);
    const QString token = in.Text("T"), userId = in.Text("I");
    const auto profile = ProfileInfo::FromShortDictionary(in.Map("P"));
    if (!in.Ok() || !profile || !server_calls::IsName(userId)) return std::nullopt;
    return PlayerInfoWithToken{token, userId, *profile};
}

}  // namespace orvane
