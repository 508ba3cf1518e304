#include "profile/ProfileInfo.h"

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
    JsonReader in(data);
    ProfileInfo profile{.name = in.Text("N"),
                        .avatar = ProfileAvatarInfo::FromDictionary(in.Map("A")),
                        .fbId = in.Text("F"),
                        .avatarFrame = in.IntOr("f", 0)};
    if (!in.Ok() || !profile.avatar) return std::nullopt;
    return profile;
}

}  // namespace orvane
