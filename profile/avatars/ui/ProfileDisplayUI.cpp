/*
 * Turns a player's profile, or an avatar alone, into the properties that the card shows.
 * SetAvatarInfo resets the frame, the picture and the click callback, so SetProfile calls it first
 * and adds frame and picture afterwards. The social picture arrives later through FetchPicture,
 * which keeps it only if the card still wants that id.
 */
#include "profile/avatars/ui/ProfileDisplayUI.h"

#include "foundation/social/FacebookProfilePictureHandler.h"
#include "foundation/text/StringFormatMethods.h"
#include "platform/device/Pictures.h"
#include "profile/ProfileHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {

void ProfileDisplayUI::SetProfile(const std::optional<ProfileInfo>& profile) {
    if (!profile) return;
    Profile = profile;
    SetAvatarInfo(profile->avatar);
    if (avatarFrame) {
        // SetFrame can hide the widget but not show it, so it is activated first; a null frame
        // then hides it again.
        avatarFrame->SetActive(profile->avatarFrame > 0);
        avatarFrame->SetFrame(AvatarFrameHandler::Instance->GetFrame(profile->avatarFrame));
    }
    if (profile->avatar == ProfileAvatarInfo::SocialPicture() && !profile->fbId.isEmpty()) {
        LoadSpriteFromFB(profile->fbId);
    }
    nameText = StringFormatMethods::GetShortString(profile->name, 12);
    levelText = QString("Lv. <color=#E2CF71><b>%1</b></color>").arg(profile->level);
    expBar = ProfileHandler::GetExpFill(profile->exp, profile->level);
    expText = "XP. <color=#E2CF71>" + StringFormatMethods::CommaFormatted(profile->exp) +
              "</color> of " +
              StringFormatMethods::CommaFormatted(ProfileHandler::GetTargetExp(profile->level));
}

void ProfileDisplayUI::SetWaitingProfile() {
    // With no Avatar, a picture that is still loading is dropped when it arrives.
    Avatar = nullptr;
    Profile.reset();
    nameText = QString();
    avatar = QString();
    picture = QUrl();
    frameBorder = QColor(Qt::white);
}

ProfileDisplayUI* ProfileDisplayUI::SetAvatarInfo(const ProfileAvatarInfo* info,
                                                  ClickCallback onClick) {
    if (!info) return this;
    Avatar = info;
    onAvatarClick = std::move(onClick);
    tappable = onAvatarClick != nullptr;
    avatar = info->sprite;
    picture = QUrl();
    // Forgets the former picture's id, so that OnEnable does not ask for it and a late arrival no
    // longer matches.
    pictureId_.clear();
    frameBorder = ProfileAvatarHandler::GetColor(info);
    if (avatarFrame) avatarFrame->SetActive(false);
    return this;
}

void ProfileDisplayUI::LoadSpriteFromFB(const QString& id) {
    SetLockStatus(false);
    pictureId_ = id;
    // Others name pictures as often as they like, in lists that nobody may look at: only a card on
    // show fetches its own.
    if (IsActive()) FetchPicture();
}

void ProfileDisplayUI::OnEnable() {
    // Covers an id that was set while the card was hidden; one whose picture has not arrived yet
    // is asked for again.
    const bool awaits = !pictureId_.isEmpty() && picture->isEmpty();
    if (awaits && Avatar == ProfileAvatarInfo::SocialPicture()) FetchPicture();
}

void ProfileDisplayUI::FetchPicture() {
    FacebookProfilePictureHandler::Instance->LoadFBPicture(
        pictureId_, Guard(this, [this](const QString& loadedId, const QUrl& source) {
            // The card may show someone else by now: if it asked for A and then for B, A's late
            // picture is dropped.
            if (loadedId != pictureId_ || Avatar != ProfileAvatarInfo::SocialPicture()) return;
            picture = pictures::Round(source);
        }));
}

void ProfileDisplayUI::OnButtonPressed(const QString& name) {
    if (name == "Avatar") return OnAvatarClick();
    Component::OnButtonPressed(name);
}

}  // namespace orvane
