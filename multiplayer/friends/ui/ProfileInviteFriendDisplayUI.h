#pragma once

#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// The card of a lobby's seat or of an online friend. The kit's look for it is InviteCard.
class ProfileInviteFriendDisplayUI : public ProfileDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The card's invite button is usable while this is false.
    STATE(bool, IsInvited)
    STATE(bool, IsReady)
    STATE(bool, plusSign)
    /// The invite button was pressed.
    Event<> OnInvitePressed;

    void SetInviteStatus(bool invited);
    /// An invitation is waiting for its answer.
    void ShowOrHideLoader(bool show) { SetLockStatus(show); }
    void ShowOrHidePlus(bool show) { plusSign = show; }

    void OnButtonPressed(const QString&) override { OnInvitePressed(); }
};

using InviteCards = QList<ProfileInviteFriendDisplayUI*>;

/// The first of the cards that carries this user; null when none does.
ProfileInviteFriendDisplayUI* FindCardOf(const InviteCards& cards, const QString& userId);

}  // namespace orvane
