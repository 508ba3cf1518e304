#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// The profile page: the player's card, the account and what can be done with it, the statistics.
class ProfileUI : public STACKED_UI(ProfileUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ToggleGroupExtended, tabs)
    FIELD(QQuickItem, profileSection)
    FIELD(QQuickItem, statsSection)
    FIELD(orvane::ProfileDisplayUI, profileDisplayUI)
    STATE(QString, nameText)
    STATE(QString, emailText)
    STATE(QString, userIdText)
    /// There is a social id to share; otherwise a hint takes that button's place.
    STATE(bool, share)
    // The account's buttons.
    STATE(bool, canRegister)
    STATE(bool, login)
    /// Both signing out and deleting the account.
    STATE(bool, signout)
    STATE(bool, fblogin)
    STATE(bool, admin)
    STATE(bool, loader)

    static ProfileUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Profile/Profile"); }

    void SetProfile(const ProfileInfo& profile);
    void ShowSection(bool isProfile);
    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    void SignOut();
    void DeleteAccount();
    void LinkFacebook();
    void ShareUserId() const;
};

}  // namespace orvane
