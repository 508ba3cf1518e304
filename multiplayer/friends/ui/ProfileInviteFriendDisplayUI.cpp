/*
 * Withdrawing a card's invitation also clears its loader and ready mark, while setting one leaves
 * both untouched; lookup by user walks the cards in order.
 */
#include "multiplayer/friends/ui/ProfileInviteFriendDisplayUI.h"

namespace orvane {

void ProfileInviteFriendDisplayUI::SetInviteStatus(bool invited) {
    IsInvited = invited;
    if (invited) return;
    ShowOrHideLoader(false);
    IsReady = false;
}

ProfileInviteFriendDisplayUI* FindCardOf(const InviteCards& cards, const QString& userId) {
    const auto found = std::ranges::find(cards, userId, &ProfileDisplayUI::UserId);
    return found == cards.end() ? nullptr : *found;
}

}  // namespace orvane
