#pragma once

#include "foundation/wallet/Global.h"
#include "platform/engine/Json.h"

namespace orvane {

/// An avatar of one of the catalogues, which keep it for the whole run.
struct ProfileAvatarInfo {
    static constexpr int kSocialPictureId = -1;

    /// The position in its catalogue.
    int id = 0;
    /// A pictogram, drawn in the emoji font.
    QString sprite;
    /// Only ever given as a reward.
    bool isEarneable = false;
    Global::CurrencyType currency = Global::CurrencyType::None;
    int cost = 0;

    /// The avatar that stands for the player's picture at the social network.
    static const ProfileAvatarInfo* SocialPicture();

    Json ToDictionary() const;
    /// Null for a malformed record. An entry that this version lacks reads as the default avatar.
    static const ProfileAvatarInfo* FromDictionary(const Json& data);
};

}  // namespace orvane
