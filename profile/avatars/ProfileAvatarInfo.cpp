/*
 * Converts an avatar to and from its saved pair of id and kind. Reading back looks the pair up in
 * ProfileAvatarHandler, except for the social picture, which is in no catalogue.
 */
#include "profile/avatars/ProfileAvatarInfo.h"

#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {
namespace {

// Takes the place of a currency number in "T", so it must differ from all of them.
constexpr int kEarnableAvatarKind = -1;

}  // namespace

const ProfileAvatarInfo* ProfileAvatarInfo::SocialPicture() {
    static const ProfileAvatarInfo picture{.id = kSocialPictureId};
    return &picture;
}

Json ProfileAvatarInfo::ToDictionary() const {
    const int kind = isEarneable ? kEarnableAvatarKind : static_cast<int>(currency);
    return {{"I", json::Decimal(id)}, {"T", json::Decimal(kind)}};
}

const ProfileAvatarInfo* ProfileAvatarInfo::FromDictionary(const Json& data) {
    JsonReader in(data);
    const int id = in.Int("I");
    // Comes before "T" is read, as this id is no catalogue position.
    if (id == kSocialPictureId) return SocialPicture();
    const int kind = in.Int("T");
    if (!in.Ok()) return nullptr;
    const ProfileAvatarHandler* handler = ProfileAvatarHandler::Instance;
    // Unreadable data gave null above; a readable id outside its list gives the default avatar.
    return handler->GetAvatars(kind == kEarnableAvatarKind, static_cast<Global::CurrencyType>(kind))
        .value(id, handler->GetDefaultAvatar());
}

}  // namespace orvane
