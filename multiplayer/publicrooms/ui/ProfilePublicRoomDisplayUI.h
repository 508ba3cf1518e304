/*
 * Switches one seat between a member's profile and a free place to tap. Both overrides let the
 * base class set the profile first and then call SetFree, which sets button, plus sign and loader
 * together. A caller that wants another interaction must therefore set it afterwards.
 */
#pragma once

#include "platform/engine/controls/Button.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// One seat of a room card: a member, or a free place to tap.
class ProfilePublicRoomDisplayUI : public ProfileDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::Button, inviteButton)
    STATE(bool, plusSign)

    void SetProfile(const std::optional<ProfileInfo>& profile) override {
        ProfileDisplayUI::SetProfile(profile);
        SetFree(false);
    }
    void SetWaitingProfile() override {
        ProfileDisplayUI::SetWaitingProfile();
        if (avatarFrame) avatarFrame->SetActive(false);
        SetFree(true);
    }

    void SetInteraction(bool allowed) { inviteButton->interactable = allowed; }
    void ShowOrHidePlus(bool show) { plusSign = show; }
    void ShowOrHideLoader(bool show) { SetLockStatus(show); }

private:
    void SetFree(bool isFree) {
        SetInteraction(isFree);
        ShowOrHidePlus(isFree);
        // Either change of the seat also ends a loader that was still shown on it.
        ShowOrHideLoader(false);
    }
};

}  // namespace orvane
