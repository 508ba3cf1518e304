#pragma once

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/friends/ui/MultiplayerFriendFinder.h"

namespace orvane {

/// The seats of a private lobby as its host sees them: it invites friends into them, follows their
/// answers and ready states, fills them with bots, and says whether the match may start. The
/// match settings must be made before it is created. Its look is part of HostLobby.
class MultiplayerSlotHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, myProfile)
    /// The seat opposite the host, then the one after the host and the one before. A table for two
    /// keeps only the second. A card's UserId is empty while it is free, and "BOT" for a bot.
    FIELD_LIST(orvane::ProfileInviteFriendDisplayUI, slotCards)
    FIELD(orvane::MultiplayerFriendFinder, friendFinder)
    STATE(bool, isTableForTwo)
    STATE(bool, canAddBots)
    STATE(bool, canRemoveBots)

    /// Raised by every check: the match may start.
    Event<bool> OnReadyStatusChange;
    /// This user has accepted an invitation into a seat.
    Event<const QString&> OnSlotInviteConfirm;

    void CheckIfAllReady();
    /// With `ignoreEmpty`, from now on a seat that nobody was invited to holds nothing up.
    void CheckIfAllReady(bool ignoreEmpty);
    ProfileInviteFriendDisplayUI* ProfileAt(int index) const { return slotCards.value(index); }
    /// By slot. A seat whose invitation is unanswered counts as free.
    QList<LobbySeat> Seats() const;

    void OnProfileSlotClick(int index);
    /// Frees the user's seat.
    void OnFriendDisconnected(const QString& userId);

    void AddBots();
    void RemoveBots();
    /// Leaves only the partner's seat open.
    void AddPermanentBotOpponents();

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;

private:
    using Card = ProfileInviteFriendDisplayUI;

    void Invite(Card* seat, const QString& userId);
    void OnFriendInvitationResponse(const Json& data);
    void OnReadyStatusEvent(const Json& data);
    void OnAllFriendDisconnected();
    void OnFriendFound();

    /// Null when that person has no seat.
    Card* SeatOf(const QString& userId) const;
    Card* RowOf(const QString& userId) const;
    /// The seats whose bots the host may send away.
    InviteCards OpenSlots() const;
    static void FreeSeat(Card* seat, bool canInvite);
    static void SeatBot(Card* seat);

    bool ignoreEmptySlots = false;
    bool hasPermanentBotsAsOpponents = false;
};

}  // namespace orvane
