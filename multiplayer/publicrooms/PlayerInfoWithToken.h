#pragma once

#include "profile/ProfileInfo.h"

namespace orvane {

/// One occupied seat of a public room.
struct PlayerInfoWithToken {
    /// Where push messages reach the member; empty for a device without one.
    QString Token;
    QString UserId;
    /// Only its short form is stored.
    ProfileInfo Profile;

    /// The seat that the local player would take.
    static PlayerInfoWithToken Local();
    /// Every id under which the local player may sit.
    static QStringList LocalIds();
    bool IsLocal() const { return LocalIds().contains(UserId); }

    Json ToDictionary() const;
    static std::optional<PlayerInfoWithToken> FromDictionary(const Json& data);
};

}  // namespace orvane
