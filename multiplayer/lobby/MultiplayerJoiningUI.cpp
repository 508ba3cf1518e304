// The search, from its start to the loading of the match.

#include "multiplayer/lobby/MultiplayerJoiningUI.h"

#include <cmath>

#include "match/seats/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

constexpr double kSecondsForLastDetails = 1, kSecondsShowingTable = 3, kSecondsForSeatList = 10;
/// How long a search that has run its time waits for its leader to end it.
constexpr double kSecondsForLeader = 3;
/// Between tries to find a channel again while the server cannot be reached.
constexpr double kSecondsBeforeSearchingAgain = 1;

}  // namespace

MultiplayerJoiningUI* MultiplayerJoiningUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerJoining");
}

MultiplayerJoiningUI* MultiplayerJoiningUI::SetConfirmCallBack(Action callback) {
    confirmCallback = std::move(callback);
    return this;
}

void MultiplayerJoiningUI::Awake() {
    using Self = MultiplayerJoiningUI;
    MultiplayerHandler::OnUserDetailsEvent.Subscribe(this, &Self::OnUserDetails);
    MultiplayerHandler::OnPlayerJoinedOrLeft.Subscribe(this, &Self::OnPlayerJoinedOrLeft);
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this, &Self::OnLoadSceneCommand);
    MultiplayerHandler::OnJoinRoomEvent.Subscribe(this, &Self::OnJoinRoomEvent);
    MultiplayerHandler::OnTeamFormedEvent.Subscribe(this, &Self::OnTeamFormedEvent);
    MultiplayerHandler::OnRandomRoomJoined.Subscribe(this, &Self::OnRandomRoomJoined);
    MultiplayerHandler::OnMultiplayerDisconnected.Subscribe(this, &Self::OnDisconnected);

    MultiplayerDataController* online = MultiplayerDataController::Instance;
    online->OnlinePlayers.clear();
    online->ResetData();
    online->OnlinePlayersUpdateCallback = Guard(this, [this](const OnlineSeats& seats) {
        if (!isSearchFinished) OnPlayersUpdated(seats);
    });
}

void MultiplayerJoiningUI::Start() {
    StackedUI::Start();
    lineup->ShowCurrentRoomType();
    lineup->profiles.first()->SetProfile(ProfileHandler::Instance->Profile);
    for (ProfileDisplayUI* card : lineup->profiles) {
        if (!card->Profile) card->SetWaitingProfile();
    }
}

void MultiplayerJoiningUI::OnDestroy() {
    if (onDestroyCallback) return Invoke(onDestroyCallback);
    if (DonotDisconnectOnDestroy) return;
    MultiplayerDataController::Instance->Disconnect();
    if (!MultiplayerDataController::IfOnline()) MultiplayerHandler::Instance->Disconnect();
}

void MultiplayerJoiningUI::OnApplicationPause(bool paused) {
    if (!paused) return;
    MultiplayerHandler::Instance->DisconnectImmediately();
    StopAllRoutines();
    onDestroyCallback = {};
    Close();
}

void MultiplayerJoiningUI::JoinRandomRoom() {
    search_ = [type = MultiplayerDataController::GetCurrentRoomType()] {
        MultiplayerHandler::Instance->JoinRandomOrCreate(type);
    };
    search_();
    searchStart_ = Time::Now();
    waitingForPlayers_ = StartRoutine(WaitForPlayers(true));
}

void MultiplayerJoiningUI::StartHosting(const QString& partner,
                                        const std::optional<ProfileInfo>& profile) {
    SetPartner(partner, profile);
    search_ = [partner, type = MultiplayerDataController::GetCurrentRoomType()] {
        MultiplayerHandler::Instance->JoinRandomTeamMatchOrCreate(partner, type);
    };
    search_();
    searchStart_ = Time::Now();
    waitingForPlayers_ = StartRoutine(WaitForPlayers(true));
}

/// The channel went with the connection. The transport connects again for the request, at the
/// pace of these tries, and the search goes on where it finds itself once it is back.
/// A search that was ending, and had not yet been led into a room, goes on as well: the others
/// of its table search on too, and a short break leaves time to meet again. One in the room where
/// two pairs met, partner or host, goes back into that room, where the others wait for it.
void MultiplayerJoiningUI::OnDisconnected() {
    const bool isInPairsRoom = IsInPairsRoom();
    // A partner chosen in a search waits in no room for its host to name one.
    const bool isPartner = !search_ && !teamLeaderId_.isEmpty();
    if (isLoadCommandTaken_ || (!search_ && !isInPairsRoom && !isPartner) ||
        searchingAgain_.IsRunning()) {
        return;
    }
    if (!isInPairsRoom) pairsRoom_.clear();
    // Once the search's time is up, its end goes on without the connection: a device cut off for
    // good plays bots, rather than end the search anew at each try to connect that fails.
    if (isSearchFinished && HasTimeLeft()) {
        finishing_.Stop();
        SearchOn();
    }
    searchingAgain_ = StartRoutine(SearchAgain());
}

Routine MultiplayerJoiningUI::SearchAgain() {
    AWAIT(Seconds(kSecondsBeforeSearchingAgain));
    if (isLoadCommandTaken_) co_return;
    if (!pairsRoom_.isEmpty()) {
        MultiplayerHandler::Instance->JoinNewRoomAndLeaveOlder(
            pairsRoom_, Guard(this, [this](bool joined) { OnPairsRoomRejoined(joined); }));
    } else if (search_ && HasTimeLeft()) {
        search_();
    } else if (HasTimeLeft()) {
        // Back in time for the host's naming of the room, which goes on for only a few seconds,
        // rather than at the slower pace of the transport's own tries.
        MultiplayerHandler::Instance->ConnectToServer(false, {});
    }
}

void MultiplayerJoiningUI::JoinInvitedRoom(const QString& host,
                                           const std::optional<ProfileInfo>& profile) {
    SetPartner(host, profile);
    searchStart_ = Time::Now();
    waitingForPlayers_ = StartRoutine(WaitForPlayers(false));
    MultiplayerHandler::OnUserStatusEvent.Subscribe(this,
                                                    &MultiplayerJoiningUI::OnUserStatusUpdate);
}

void MultiplayerJoiningUI::SetPartner(const QString& userId,
                                      const std::optional<ProfileInfo>& profile) {
    partnerId = userId;
    lineup->profiles[RoomType::Current().SeatCount() / 2]->SetProfile(profile);
}

Routine MultiplayerJoiningUI::WaitForPlayers(bool finish) {
    const double extra = Random::Range(2.0, 15.0);
    for (int step = 0; Time::Now() - searchStart_ < waitTime; ++step) {
        const double estimate = std::ceil(waitTime - (Time::Now() - searchStart_) + extra);
        statusText = QString("Waiting for players (Est: %1s) ").arg(estimate) + WaitingDots(step);
        AWAIT(Seconds(kSecondsPerWaitingDot));
        if (isSearchFinished) co_return;
        Reconsider();
    }
    if (finish) finishing_ = StartRoutine(FinishSearch());
}

Routine MultiplayerJoiningUI::FinishSearch() {
    isSearchFinished = true;
    AWAIT(Seconds(kSecondsForLastDetails));
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    bool& isMultiplayer = MultiplayerDataController::Instance->IsMultiplayer;
    const bool isPair = GameRulesManager::TeamType == GameRulesManager::PlayerTeamType::Team2v2 &&
                        !partnerId.isEmpty();
    if (IsInPairsRoom() && hub->IsMaster() && !hub->EndSearchIfAllConnected() && HasTimeLeft()) {
        // The room where the pairs met has lost one of them in the last second, who comes back
        // into it within the search's time, or holds one who has not answered yet, a busy device
        // say: its master waits rather than lead the others away, or seat a bot for that one.
        SearchOn();
        co_return;
    } else if (isPair) {
        isMultiplayer = true;
        if (hub->MasterUserId.isEmpty()) hub->TakeTheLead();
        hub->SendSceneLoadCommandToPlayer(partnerId);
    } else if (IsInSearchChannel() && hub->PlayersHeard() < hub->SearchSeats() && HasTimeLeft()) {
        // The table that was full has lost a player in the last second, who may come back within
        // the search's time: the others wait for it rather than play bots.
        SearchOn();
        co_return;
    } else if (IsInSearchChannel()) {
        // Another player may lead, or take the lead of one who has gone; one who leads nobody in
        // time loses it to the next in line, as on every device of the table.
        for (QString leader = hub->SearchLeader(); leader != hub->UserId && !leader.isEmpty();
             leader = hub->SearchLeader()) {
            const OthersWait led =
                WaitForOthers([this] { return isLoadCommandTaken_; }, kSecondsForLeader,
                              [hub, leader] { hub->DeposeSearchLeader(leader); });
            AWAIT(led);
            if (!led.TimedOut()) co_return;
        }
        // A stranger in the channel who never answers is no reason to wait for a seat list.
        const bool isAlone = !IsLeader() || hub->PlayersHeard() < 2;
        if (isAlone) hub->Disconnect();
        isMultiplayer = !isAlone && !hub->DisconnectIfSinglePlayerOrSendSceneLoadCommand();
    } else {
        isMultiplayer = !hub->DisconnectIfSinglePlayerOrSendSceneLoadCommand();
    }
    if (!isMultiplayer) {
        AWAIT(PlayAgainstBots());
        co_return;
    }
    AWAIT(AwaitMatchRoom());
}

Routine MultiplayerJoiningUI::AwaitMatchRoom() {
    // The own command comes back through the room; whatever keeps it, the player goes on.
    AWAIT(WaitForOthers([this] { return isLoadCommandTaken_; }, kSecondsForSeatList, PlayAlone()));
}

Routine MultiplayerJoiningUI::NotSeated() {
    // The leader who led here loses the lead, and while the search has time it goes on without.
    const bool hasTimeLeft = Time::Now() - searchStart_ < waitTime - kSecondsForLeader;
    if (partnerId.isEmpty() && hasTimeLeft) {
        teamLeaderId_.clear();
        ResumeSearch();
        co_return;
    }
    AWAIT(PlayAlone());
}

Routine MultiplayerJoiningUI::PlayAlone() {
    MultiplayerDataController::Instance->Disconnect();
    MultiplayerDataController::Instance->IsMultiplayer = false;
    AWAIT(PlayAgainstBots());
}

Routine MultiplayerJoiningUI::PlayAgainstBots() {
    MultiplayerHandler::OnLoadSceneEvent.Unsubscribe(this);
    statusText = "All players joined.";
    isTableFull = true;
    lineup->ShowProfiles(GamePlayProfileHandler::GenerateGuestProfiles());
    AWAIT(Seconds(kSecondsShowingTable));
    LoadScene();
}

void MultiplayerJoiningUI::OnLoadSceneCommand(const Json& data) {
    if (!IsFromLeader(data)) return;
    Log::Info("Scene load command recieved");
    isLoadCommandTaken_ = true;
    MultiplayerDataController::Instance->IsMultiplayer = true;
    MultiplayerDataController::Instance->ExpectDeal();
    MultiplayerHandler::OnLoadSceneEvent.Unsubscribe(this);
    isSearchFinished = true;
    // Another device's search ended first; this one must not end a second time.
    finishing_.Stop();
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    const QString leader = JsonReader(data).Text("I");
    // Whatever list this device holds was made for another table: a channel's, as anybody there
    // may have sent it, or its own, as the leader of a channel that it came to after a cut, or
    // that it led for the moment in which the news of its leader's leaving came before that
    // leader's command. Only the one that its leader sends in the match's room counts. The room
    // where two pairs met is seated by the one who leads it on.
    if (leader != hub->UserId && !IsInPairsRoom()) {
        MultiplayerDataController::Instance->OnlinePlayers.clear();
    }

    const QString room = JsonReader(data).TextOr("R");
    if (!room.isEmpty() && room != hub->RoomName) {
        // A pair's host may lead its partner away from a room whose master stays behind.
        hub->FollowInto(data);
        hub->JoinNewRoomAndLeaveOlder(room, Guard(this, [this](bool) { OnGameRoomJoined(); }));
    }
    StartRoutine(WaitForPlayerData());
}

Routine MultiplayerJoiningUI::WaitForPlayerData() {
    MultiplayerDataController* online = MultiplayerDataController::Instance;
    const auto isSeated = [online] { return online->HasCompleteSeats(); };
    // A seat list that has a bot's seat left may have been sent a moment before the leader heard
    // of this device in the room: only one whose every seat is another person's leaves no room.
    const auto isSeatedElsewhere = [online] {
        return online->OnlinePlayers.size() == RoomType::Current().SeatCount() &&
               !online->HasCompleteSeats() &&
               std::ranges::all_of(online->OnlinePlayers,
                                   [](const OnlineSeat& seat) { return seat->BelongsToPerson(); });
    };
    // Nobody may follow into the room, or whoever leads it may not seat this player. Out of the
    // room, after a restart of the server say, no list can come: the wait counts again from when
    // the device is back, as long as a master keeps the seat of one who is away.
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    const auto isOut = [hub] {
        return !hub->IsConnected() || hub->GetPlayersCountInCurrentRoom() == 0;
    };
    const auto hasList = [=] { return isSeated() || isSeatedElsewhere(); };
    const double led = Time::Real();
    for (double since = led; !hasList();) {
        const OthersWait seated =
            WaitForOthers([=] { return hasList() || isOut(); },
                          std::max(0.0, since + kSecondsForSeatList - Time::Real()), NotSeated());
        AWAIT(seated);
        if (seated.TimedOut()) co_return;
        const double keptUntil = led + MultiplayerDataController::kSecondsForAbsentPeople;
        const OthersWait back = WaitForOthers([=] { return hasList() || !isOut(); },
                                              std::max(0.0, keptUntil - Time::Real()), NotSeated());
        AWAIT(back);
        if (back.TimedOut()) co_return;
        since = Time::Real();
    }
    if (!isSeated()) {
        AWAIT(NotSeated());
        co_return;
    }
    statusText = "ALL PLAYERS JOINED.";
    isTableFull = true;
    OnPlayersUpdated(online->OnlinePlayers);
    online->OnlinePlayersUpdateCallback =
        Guard(this, [this](const OnlineSeats& seats) { OnPlayersUpdated(seats); });
    AWAIT(Seconds(kSecondsShowingTable));
    LoadScene();
}

void MultiplayerJoiningUI::LoadScene() {
    // "Close" was pressed, and the screen is fading.
    if (!isEnabled()) return;
    onDestroyCallback = confirmCallback;
    Close();
    if (MultiplayerDataController::IfOnline()) MultiplayerDataController::SaveCurrentRoomInfo();
    CloudPublicRoomHandler::IsPlaying = false;
}

}  // namespace orvane
