#pragma once

#include "profile/ProfileInfo.h"
#include "profile/avatars/ui/AvatarFrameDisplayUI.h"

namespace orvane {

/// Shows a player, or a bare avatar. The kit has two looks for it, ProfileAvatar and ProfileCard;
/// the template of a derived class puts an AvatarFace in itself.
class ProfileDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClickCallback = std::function<void(ProfileDisplayUI*)>;

    STATE(QColor, frameBorder, Qt::white)
    /// The avatar's pictogram; empty for an empty seat.
    STATE(QString, avatar)
    /// The social-network picture, which covers the pictogram once it has arrived.
    STATE(QUrl, picture)
    STATE(QString, nameText)
    /// These two are markup.
    STATE(QString, levelText)
    STATE(QString, expText)
    STATE(double, expBar)
    STATE(bool, lockIcon)
    /// The avatar is a button named "Avatar".
    STATE(bool, tappable)
    OPTIONAL_FIELD(orvane::AvatarFrameDisplayUI, avatarFrame)

    const ProfileAvatarInfo* Avatar = nullptr;
    std::optional<ProfileInfo> Profile;
    /// Carried for the screen that holds the card.
    QString UserId;

    /// None changes nothing.
    virtual void SetProfile(const std::optional<ProfileInfo>& profile);
    /// The look of an empty seat.
    virtual void SetWaitingProfile();
    /// Shows the avatar without a frame. Null changes nothing.
    ProfileDisplayUI* SetAvatarInfo(const ProfileAvatarInfo* info, ClickCallback onClick = {});
    void SetLockStatus(bool isLocked) { lockIcon = isLocked; }
    void LoadSpriteFromFB(const QString& id);

    void OnAvatarClick() { Invoke(onAvatarClick, this); }
    void OnButtonPressed(const QString& name) override;

protected:
    void OnEnable() override;

private:
    void FetchPicture();

    ClickCallback onAvatarClick;
    /// Whose picture the card is waiting for or showing.
    QString pictureId_;
};

}  // namespace orvane
