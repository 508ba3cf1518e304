/*
 * Converts a board entry to and from its stored form, with the short keys "I", "P" and "W" for
 * uid, profile and wins.
 */
#include "profile/leaderboards/LeaderboardPlayer.h"

#include "platform/cloud/ServerCalls.h"

namespace orvane {

Json LeaderboardPlayer::ToDictionary() const {
    return {{"I", uid}, {"P", profile.ToShortDictionary()}, {"W", wins}};
}

std::optional<LeaderboardPlayer> LeaderboardPlayer::FromDictionary(const Json& data) {
    JsonReader in(data);
    const auto profile = ProfileInfo::FromShortDictionary(in.Map("P"));
    if (!profile) return std::nullopt;
    LeaderboardPlayer player{.uid = in.Text("I"), .profile = *profile, .wins = in.Int("W", 0)};
    // An unusable uid rejects the entry as a whole, just as an unreadable profile does.
    if (!in.Ok() || !server_calls::IsName(player.uid)) return std::nullopt;
    return player;
}

}  // namespace orvane
