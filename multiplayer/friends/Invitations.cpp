#include "multiplayer/friends/Invitations.h"

#include "match/flow/GameController.h"
#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/FriendsList.h"
#include "multiplayer/friends/ui/FriendInvitationUI.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "platform/engine/Time.h"

namespace orvane {
namespace {

QString InviterOf(const Json& invitation) { return JsonReader(invitation).Text("I"); }

bool IsFriend(const QString& userId) {
    return MultiplayerHandler::Instance->UserFriendIds.contains(userId) ||
           FriendsList::Load().contains(userId);
}

}  // namespace

bool Invitations::IsWelcome(const QString& inviter) {
    const LiveChatHandler* chat = LiveChatHandler::Instance;
    if (chat && chat->IsBlocked(inviter)) return false;
    // Over a match, only a friend's: a stranger's would cover the table for nothing.
    return !GameController::Instance || IsFriend(inviter);
}

void Invitations::Offer(const Json& invitation) {
    const QString inviter = InviterOf(invitation);
    if (!IsWelcome(inviter)) return Decline(inviter);
    const FriendInvitationUI* open = FriendInvitationUI::Instance;
    const bool isShowing = open && open->IsOpen();
    // The one on show is not changed under the player's finger; its host hears the answer to it.
    if (isShowing && open->InviterId() == inviter) return;
    // A friend's always waits, uncounted, so that strangers cannot crowd it out.
    if (!waiting_.Contains(inviter) && waiting_.IsFull() && !IsFriend(inviter)) {
        return Decline(inviter);
    }
    waiting_.Put(inviter, {invitation, Time::Real()}, IsFriend);
    if (!isShowing) ShowNext();
}

void Invitations::ShowNext() {
    const FriendInvitationUI* open = FriendInvitationUI::Instance;
    if (open && open->IsOpen()) return;
    while (const auto next = waiting_.TakeOldest()) {
        const auto& [inviter, waiting] = *next;
        const double secondsLeft =
            waiting.arrivedAt + FriendInvitationUI::kSecondsToAnswer - Time::Real();
        if (secondsLeft <= 0 || !IsWelcome(inviter)) {
            Decline(inviter);
            continue;
        }
        if (FriendInvitationUI* shown = FriendInvitationUI::ShowUI()) {
            shown->SetData(waiting.invitation, secondsLeft);
        }
        return;
    }
}

void Invitations::Decline(const QString& inviter) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (hub->MayAnswer(inviter, envelope::V_Invite)) hub->RejectInvite(inviter);
}

}  // namespace orvane
