#include "profile/ProfileInfo.h"

#include "platform/cloud/ServerCalls.h"

namespace orvane {

Json ProfileInfo::ToDictionary() const {
    return {{"N", name},
            {"E", email},
            {"L", json::Decimal(level)},
            {"X", json::Decimal(exp)},
            {"A", (avatar ? *avatar : ProfileAvatarInfo()).ToDictionary()},
            {"F", fbId},
            {"f", json::Decimal(avatarFrame)}};
}

std::optional<ProfileInfo> ProfileInfo::FromDictionary(const Json& data) {
    auto profile = FromShortDictionary(data);
    if (!profile) return std::nullopt;
    JsonReader in(data);
    profile->email = in.Text("E");
    profile->level = in.Int("L");
    profile->exp = in.Int("X");
    return in.Ok() ? profile : std::nullopt;
}

Json ProfileInfo::ToShortDictionary() const {
    Json data = ToDictionary();
    for (const char* key : {"E", "L", "X"}) data.erase(key);
    return data;
}

std::optional<ProfileInfo> ProfileInfo::FromShortDictionary(const Json& data) {
    // Every profile of somebody else is read here, whether it came from a device, a public room,
    // a board or a LAN broadcast: this is where it is cut to what the game itself lets one type.
    JsonReader in(data);
    ProfileInfo profile{.name = in.Text("N", kLongestName),
                        .avatar = ProfileAvatarInfo::FromDictionary(in.Map("A")),
                        .fbId = in.Text("F"),
                        .avatarFrame = in.Has("f") ? in.Int("f", 0) : 0};
    const bool isSoundId = profile.fbId.isEmpty() || server_calls::IsName(profile.fbId);
    if (!in.Ok() || !profile.avatar || !isSoundId) return std::nullopt;
    return profile;
}

}  // namespace orvane
