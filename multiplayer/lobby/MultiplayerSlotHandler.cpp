/*
 * Keeps each seat's state in its card: an empty UserId is a free seat, a UserId without a Profile
 * is an unanswered invitation, and both together are a seated friend or a bot. Button clicks,
 * friend finder events and the handler's messages change the cards, mostly through FreeSeat and
 * SeatBot. CheckIfAllReady then works out the bot buttons and the ready status afresh from the
 * cards. A friend appears both as a seat in slotCards and as a row in the finder's OnlineFriends,
 * matched by user id.
 */
#include "multiplayer/lobby/MultiplayerSlotHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/friends/ui/InviteFriendUI.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

// Shared by every bot, so it tells what sits in a seat but not which seat it is.
constexpr char kSlotBotId[] = "BOT";

}  // namespace

void MultiplayerSlotHandler::Awake() {
    myProfile->SetProfile(ProfileHandler::Instance->Profile);
    isTableForTwo = RoomType::Current().SeatCount() == 2;
    if (isTableForTwo && slotCards.size() > 1) {
        // Taking the kept card out first leaves only the others in the old list, which the loop
        // hides. Of cards 0, 1 and 2, card 1 stays and becomes index 0.
        Card* kept = slotCards.takeAt(1);
        for (Card* seat : std::exchange(slotCards, {kept})) seat->SetActive(false);
    }
    for (int index = 0; index < slotCards.size(); ++index) {
        FreeSeat(slotCards[index], true);
        slotCards[index]->OnInvitePressed.Subscribe(this,
                                                    [this, index] { OnProfileSlotClick(index); });
    }

    using Self = MultiplayerSlotHandler;
    friendFinder->OnFriendFound.Subscribe(this, &Self::OnFriendFound);
    friendFinder->OnFriendDisconnected.Subscribe(this, &Self::OnFriendDisconnected);
    friendFinder->OnAllFriendDisconnected.Subscribe(this, &Self::OnAllFriendDisconnected);
    MultiplayerHandler::OnUserInvitationResponseEvent.Subscribe(this,
                                                                &Self::OnFriendInvitationResponse);
    MultiplayerHandler::OnReadyStatusEvent.Subscribe(this, &Self::OnReadyStatusEvent);
}

void MultiplayerSlotHandler::OnButtonPressed(const QString& name) {
    if (name == "AddBots") return AddBots();
    if (name == "RemoveBots") return RemoveBots();
    Component::OnButtonPressed(name);
}

void MultiplayerSlotHandler::CheckIfAllReady(bool ignoreEmpty) {
    ignoreEmptySlots = ignoreEmpty;
    CheckIfAllReady();
}

void MultiplayerSlotHandler::CheckIfAllReady() {
    // An empty id matches a free seat. Bots are looked for in the open seats only, so permanent
    // opponents never make them removable.
    canAddBots = FindCardOf(slotCards, {}) != nullptr;
    canRemoveBots = FindCardOf(OpenSlots(), kSlotBotId) != nullptr;
    OnReadyStatusChange(std::ranges::all_of(slotCards, [this](const Card* seat) {
        // An invited friend who has not answered has a UserId, so that seat holds up the start
        // even when empty seats are ignored.
        return seat->IsReady || (ignoreEmptySlots && seat->UserId.isEmpty());
    }));
}

QList<LobbySeat> MultiplayerSlotHandler::Seats() const {
    QList<LobbySeat> seats;
    for (const Card* seat : slotCards) {
        // Free seats are added as empty entries, so that an index in the result is still the slot.
        seats.append(seat->Profile ? LobbySeat{seat->UserId, *seat->Profile} : LobbySeat{});
    }
    return seats;
}

void MultiplayerSlotHandler::OnProfileSlotClick(int index) {
    // At a table for two only one card is left, so any index leads to it.
    Card* seat = ProfileAt(isTableForTwo ? 0 : index);
    if (InviteFriendUI* shown = InviteFriendUI::ShowUI())
        shown->SetData(friendFinder->OnlineFriends,
                       Guard(this, [this, seat](const QString& userId) { Invite(seat, userId); }));
}

void MultiplayerSlotHandler::Invite(Card* seat, const QString& userId) {
    Card* row = RowOf(userId);
    // The friend may have gone while the host was choosing.
    if (!row || userId == kSlotBotId) return;
    row->IsInvited = true;
    seat->SetInviteStatus(true);
    seat->ShowOrHideLoader(true);
    // Reserves the seat before the answer comes: SeatOf can find it by this id, and AddBots passes
    // it over.
    seat->UserId = userId;
    MultiplayerHandler::Instance->SendInviteToUser(userId);
    AnalyticsController::LogEvent("FriendInvited_" +
                                  GameRulesManager::GetName(GameRulesManager::Mode));
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnFriendInvitationResponse(const Json& data) {
    JsonReader in(data);
    const QString sender = in.Text("I");
    const Card* row = RowOf(sender);
    // Anything but an acceptance frees the seat, and so does an answer from somebody no longer
    // among the online friends. OnFriendDisconnected runs the ready check itself.
    if (!row || in.Text(envelope::K_InviteAction) != envelope::V_Accept) {
        return OnFriendDisconnected(sender);
    }
    if (Card* seat = SeatOf(sender)) {
        seat->ShowOrHideLoader(false);
        seat->ShowOrHidePlus(false);
        seat->SetProfile(row->Profile);
        // Only a sender who still holds a seat is confirmed. Accepting does not make the seat
        // ready; that takes a ready message of its own.
        MultiplayerHandler::Instance->SendInviteResponseConfirmation(sender);
        OnSlotInviteConfirm(sender);
        GameRulesManager::IsPlayingWithFriend = true;
    }
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnReadyStatusEvent(const Json& data) {
    JsonReader in(data);
    Card* seat = SeatOf(in.Text("I"));
    // Nobody is ready before they have accepted.
    if (seat && seat->Profile) seat->IsReady = in.Text("R") == "1";
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnFriendDisconnected(const QString& userId) {
    if (Card* seat = SeatOf(userId)) FreeSeat(seat, true);
    if (Card* row = RowOf(userId)) row->IsInvited = false;
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnAllFriendDisconnected() {
    for (Card* seat : slotCards) {
        // Bots keep their seats. The freed ones cannot invite, as no friend is left online.
        if (seat->UserId != kSlotBotId) FreeSeat(seat, false);
    }
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnFriendFound() {
    for (Card* seat : slotCards) {
        if (!seat->Profile) FreeSeat(seat, true);
    }
}

void MultiplayerSlotHandler::AddBots() {
    for (Card* seat : slotCards) {
        if (seat->UserId.isEmpty()) SeatBot(seat);
    }
    CheckIfAllReady();
}

void MultiplayerSlotHandler::RemoveBots() {
    for (Card* seat : OpenSlots()) {
        // The seat opens for invitations again only if there is a friend online to invite.
        if (seat->UserId == kSlotBotId) FreeSeat(seat, friendFinder->HasAnyOnlineFriend);
    }
    CheckIfAllReady();
}

void MultiplayerSlotHandler::AddPermanentBotOpponents() {
    hasPermanentBotsAsOpponents = true;
    // Fills every seat but the partner's at index 0, whatever was in it. The ready status is not
    // raised here, but by the next CheckIfAllReady.
    for (Card* seat : slotCards.mid(1)) SeatBot(seat);
}

InviteCards MultiplayerSlotHandler::OpenSlots() const {
    return hasPermanentBotsAsOpponents ? slotCards.mid(0, 1) : slotCards;
}

MultiplayerSlotHandler::Card* MultiplayerSlotHandler::SeatOf(const QString& userId) const {
    // An empty id would match a free seat and the bot id the first bot, so neither may stand for a
    // person.
    return userId.isEmpty() || userId == kSlotBotId ? nullptr : FindCardOf(slotCards, userId);
}

MultiplayerSlotHandler::Card* MultiplayerSlotHandler::RowOf(const QString& userId) const {
    return FindCardOf(friendFinder->OnlineFriends, userId);
}

void MultiplayerSlotHandler::FreeSeat(Card* seat, bool canInvite) {
    seat->UserId.clear();
    seat->SetWaitingProfile();
    seat->IsReady = false;
    seat->ShowOrHideLoader(false);
    seat->ShowOrHidePlus(true);
    // The card's flag means the opposite of the parameter: Invite and SeatBot set it to true to
    // close a seat.
    seat->SetInviteStatus(!canInvite);
}

void MultiplayerSlotHandler::SeatBot(Card* seat) {
    seat->UserId = kSlotBotId;
    seat->SetProfile(GamePlayProfileHandler::CreateBotProfile());
    seat->ShowOrHidePlus(false);
    seat->SetInviteStatus(true);
    // A bot sends no ready message, so it must be ready from the start.
    seat->IsReady = true;
}

}  // namespace orvane
