// Gathering the players of a search: the master's seating, and the making of teams.

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/LobbyEndings.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"

namespace orvane {
namespace {

constexpr double kExtraSecondsAsPartner = 10;

}  // namespace

void MultiplayerJoiningUI::OnPlayersUpdated(const OnlineSeats& seats) {
    for (const OnlineSeat& seat : seats) {
        ProfileDisplayUI* card = lineup->profiles[seat->localIndex];
        // A bot only keeps the seat warm while somebody may still come.
        const bool isTaken = !seat->isBot || isGameRoomJoined || isTableFull;
        isTaken ? card->SetProfile(seat->profile) : card->SetWaitingProfile();
    }
}

void MultiplayerJoiningUI::SeatPlayers() {
    // On the way into the match's room the members are still those of the room left behind, where
    // somebody may have come in the place of one who was led: the match is seated once there.
    if (isLoadCommandTaken_ && !isGameRoomJoined) return;
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    // A device that became master along the way has not asked those who came before.
    for (const QString& member : hub->PlayersInRoom()) {
        if (member != hub->UserId && !hub->PlayersData.contains(member))
            hub->AskUserDetails(member);
    }
    // A partner chosen in a search sits opposite the one who chose it, as an invited one does.
    MultiplayerDataController::Instance->SendOnlinePlayerData(partnerId.isEmpty() ? teamLeaderId_
                                                                                  : partnerId);
    OnPlayersUpdated(MultiplayerDataController::Instance->OnlinePlayers);
}

void MultiplayerJoiningUI::OnPlayerJoinedOrLeft(const QString& userId, bool joined) {
    const bool isLeader = IsLeader();
    // In a matchmaking channel the hub asks everybody, so that all know who plays there.
    if (joined && !IsInSearchChannel()) {
        const bool isAsking = isLeader && (!isSearchFinished || isGameRoomJoined);
        if (isAsking) MultiplayerHandler::Instance->AskUserDetails(userId);
    } else if (!joined && isLeader && (!isSearchFinished || isGameRoomJoined)) {
        // In the match's room, the one who has left may have been its master, and the others wait
        // for a seat list from this device now.
        SeatPlayers();
    }
    Reconsider();
}

void MultiplayerJoiningUI::OnUserDetails(const Json& data) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    const QString sender = JsonReader(data).Text("I");
    // Friends send their details too, at any time.
    if (!hub->IsRoomMember(sender)) return;
    Reconsider();
    if (!IsLeader()) return;
    SeatPlayers();
    if (isSearchFinished) return;

    const int seats = RoomType::Current().SeatCount();
    if (IsInSearchChannel() ? hub->PlayersHeard() >= seats : hub->EndSearchIfAllConnected()) {
        finishing_ = StartRoutine(FinishSearch());
    } else if (GameRulesManager::TeamType != GameRulesManager::PlayerTeamType::Team2v2 ||
               !IsInSearchChannel()) {
        // Pairs form, and meet, only in the channels of the search. Once two pairs are on their
        // way, one who leads their room after its host has gone, a partner without a partner of
        // its own say, would only scatter them.
        return;
    } else if (partnerId.isEmpty()) {
        partnerId = sender;
        hub->SendTeamFormedCommand();
    } else if (!hub->IsRoomMember(partnerId)) {
        // Two pairs have met.
        hub->AskPlayerToJoinMatch(partnerId);
    }
}

void MultiplayerJoiningUI::OnGameRoomJoined() {
    isGameRoomJoined = true;
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (IsLeader() && hub->GetPlayersCountInCurrentRoom() > 1) SeatPlayers();
}

/// Whoever knows this player's id can send a command, and would lead the search into their room.
bool MultiplayerJoiningUI::IsFromLeader(const Json& command) {
    const QString sender = JsonReader(command).Text("I");
    // Before the match, a team's host leads its partner, who is in no room yet.
    if (!sender.isEmpty() && (sender == partnerId || sender == teamLeaderId_)) return true;
    return MultiplayerHandler::Instance->MayLead(sender);
}

void MultiplayerJoiningUI::OnTeamFormedEvent(const Json& data) {
    if (isSearchFinished || !IsFromLeader(data) ||
        GameRulesManager::TeamType != GameRulesManager::PlayerTeamType::Team2v2) {
        return;
    }
    MultiplayerHandler::Instance->LeaveCurrentRoom();
    if (partnerId.isEmpty()) {
        // From now on the team's leader finds the room.
        search_ = {};
        teamLeaderId_ = JsonReader(data).Text("I");
        waitTime += kExtraSecondsAsPartner;
    } else {
        search_ = [partner = partnerId, type = MultiplayerDataController::GetCurrentRoomType()] {
            MultiplayerHandler::Instance->JoinRandomTeamMatchOrCreate(partner, type);
        };
        search_();
    }
}

void MultiplayerJoiningUI::OnJoinRoomEvent(const Json& data) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    const QString room = JsonReader(data).Text("R");
    if (isGameRoomJoined || room == hub->RoomName || !IsFromLeader(data)) return;
    pairsRoom_ = room;
    // Whoever is in the room before the master arrives causes no join event there.
    hub->JoinNewRoomAndLeaveOlder(room, Guard(this, [this](bool) { AskWhoIsInRoom(); }));
    if (!partnerId.isEmpty()) hub->LeadPartnerInto(room, partnerId);
}

void MultiplayerJoiningUI::OnPairsRoomRejoined(bool joined) {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (!joined) {
        pairsRoom_.clear();
        if (search_) search_();
        return;
    }
    // The room may have chosen another master meanwhile, or, after a restart of the server, be
    // made again by whoever came back first: the first in its order is the master for all.
    hub->ChooseMasterAmong({});
    AskWhoIsInRoom();
}

void MultiplayerJoiningUI::AskWhoIsInRoom() {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (!hub->IsMaster()) return;
    for (const QString& member : hub->PlayersInRoom()) {
        if (member != hub->UserId) hub->AskUserDetails(member);
    }
}

void MultiplayerJoiningUI::OnUserStatusUpdate(const QString& userId, int status) {
    if (status == MultiplayerHandler::kOffline) OnHostClosedGame(userId);
}

void MultiplayerJoiningUI::OnHostClosedGame(const QString& userId) {
    if (userId != partnerId) return;
    partnerId.clear();
    ShowHostClosedPopup();
}

}  // namespace orvane
