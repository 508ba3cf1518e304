#pragma once

#include "profile/avatars/ProfileAvatarInfo.h"

namespace orvane {

/// Who a player is: the local one in full, everybody else in the short form.
struct ProfileInfo {
    /// The longest name that the account screens let one type, and so the longest that is kept
    /// of anybody else's.
    static constexpr qsizetype kLongestName = 24;

    QString name;
    QString email;
    const ProfileAvatarInfo* avatar = nullptr;
    int level = 0;
    /// Gathered within the current level.
    int exp = 0;
    /// The player's id at the social network; empty when the account is not linked.
    QString fbId;
    /// 0 for none.
    int avatarFrame = 0;

    /// The saved form.
    Json ToDictionary() const;
    static std::optional<ProfileInfo> FromDictionary(const Json& data);

    /// What other players get to see: no e-mail, level or experience.
    Json ToShortDictionary() const;
    static std::optional<ProfileInfo> FromShortDictionary(const Json& data);

    bool operator==(const ProfileInfo&) const = default;
};

}  // namespace orvane
