// Getting a device back into its match: giving the full state, asking for it, rebuilding from it.

#include "foundation/popups/PopupUI.h"
#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"

namespace orvane {
namespace {

constexpr double kSecondsBetweenStateRequests = 3;
// When nobody answers, the others may be waiting too. One goes first, and then answers them.
constexpr double kPatienceOfFirstMember = 10, kPatienceOfOtherMembers = 30;
/// The longest patience and a request more.
constexpr double kSecondsForState = kPatienceOfOtherMembers + 2 * kSecondsBetweenStateRequests;
// Lets a player whose network stays down reach the pause menu and leave.
constexpr double kSecondsBetweenDisconnectNotices = 3;
constexpr double kSecondsBetweenRejoins = 1;
// Long enough for the others of a match whose server restarted to come back too.
constexpr double kSecondsForCompany = 15;
// One who plays on after the end is sent the ended state at the pace at which states are asked
// for, however often it sends its moves.
constexpr double kSecondsBetweenEndNotices = kSecondsBetweenStateRequests;

Json FullStateRequest() { return {{"c", "-1"}}; }

}  // namespace

MatchState MultiplayerDataController::GetFullGameData() const {
    return MatchState::Capture(CurrentRecord(), GetMasterIndex());
}

/// Only a state that takes in exactly what the room has agreed on lets another carry on from it.
bool MultiplayerDataController::CanGiveFullGameData() const {
    if (!fullData || !table_) return false;
    return isOver_ ||
           (IsSettled() && !NextMove() && !gameData.HasTurnAfter(std::max(turnCounter, 0)));
}

Routine MultiplayerDataController::WaitForCardPlayAndSendFullDataToPlayer(QString player) {
    if (awaitingFullData_.contains(player)) co_return;
    awaitingFullData_.append(player);
    // The state shows every hand, so the player must still have a seat when it goes out.
    const auto isSeated = [this, player] { return FindSeat(player) && Hub().IsRoomMember(player); };
    // The player asks again, and asks the others too, when this state never settles.
    const OthersWait settled =
        WaitForOthers([this, isSeated] { return !isSeated() || CanGiveFullGameData(); },
                      kPatienceOfOtherMembers, [] { Log::Info("No settled state to give"); });
    AWAIT(settled);
    awaitingFullData_.removeOne(player);
    if (settled.TimedOut() || !isSeated()) co_return;

    MatchState state = *fullData;
    state.record.id = gameData.LastId() + 1;
    SendSeatList();
    Hub().SendFullGameData(player, state.ToJson(GetMasterIndex()));
}

void MultiplayerDataController::AskForReconstruction() {
    wantsFullData_ = !IsMaster();
    if (wantsFullData_) Hub().RequestGameData(Hub().MasterUserId, FullStateRequest());
}

void MultiplayerDataController::ExpectFullGameData() {
    isOutOfTouch_ = wantsFullData_ = true;
    unconfirmed_.clear();
    gameData.ForgetHeard();
    waitingForState_.Stop();
    waitingForState_ = StartRoutine(WaitForFullGameData());
}

/// The master sends the state unasked to whoever joins. Failing that, any member can give it.
Routine MultiplayerDataController::WaitForFullGameData() {
    if (Hub().IsLan()) AskForReconstruction();
    // Out of the room, the player is told so, and decides when to try again.
    AWAIT(UntilOwn([] { return Hub().IsLan() || Hub().GetPlayersCountInCurrentRoom() > 0; }));
    const double since = Time::Real();
    const auto nextAsk = std::make_shared<double>(since + kSecondsBetweenStateRequests);
    // A table that is never rebuilt, meanwhile, is no match to carry on.
    const OthersWait asked = WaitForOthers(
        [this, since, nextAsk] { return HasAskedForStateLongEnough(since, *nextAsk); },
        kSecondsForState, [this] { GiveUpMatch(); });
    AWAIT(asked);
    if (asked.TimedOut()) co_return;
    if (!isOver_ && !Hub().IsLan()) {
        // Alone in the room, this device cannot know how the match went on without it, nor
        // whether it was won meanwhile: it plays on only once another of its people is back.
        const OthersWait company = WaitForOthers([this] { return IsWithOthers(); },
                                                 kSecondsForCompany, [this] { GiveUpMatch(); });
        AWAIT(company);
        if (company.TimedOut()) co_return;
    }
    CarryOnAlone();
}

/// Asks the members of the room for the state at its pace, until this device may stop waiting for
/// it: once alone, or once its patience is over.
bool MultiplayerDataController::HasAskedForStateLongEnough(double since, double& nextAsk) {
    if (Time::Real() < nextAsk) return false;
    nextAsk += kSecondsBetweenStateRequests;
    QStringList others = Hub().IsLan() ? QStringList{Hub().MasterUserId} : Hub().PlayersInRoom();
    others.removeAll(Hub().UserId);
    const bool isFirst = others.isEmpty() || Hub().IsFirstInRoom();
    const double patience = isFirst ? kPatienceOfFirstMember : kPatienceOfOtherMembers;
    if (table_ && (others.isEmpty() || Time::Real() - since > patience)) return true;
    for (const QString& member : others) Hub().RequestGameData(member, FullStateRequest());
    return false;
}

void MultiplayerDataController::StopWaitingForFullGameData() {
    if (std::exchange(isOutOfTouch_, false)) Time::Scale = 1;
    wantsFullData_ = false;
    waitingForState_.Stop();
}

void MultiplayerDataController::CarryOnAlone() {
    Hub().MakeMeMaster();
    StopWaitingForFullGameData();
    if (checkpoint_ && !isOver_) Rebuild(*checkpoint_);
}

void MultiplayerDataController::ReceiveFullGameData(const Json& data) {
    if (isOver_) return;
    const auto state = MatchState::Parse(data);
    if (!state || state->room.SeatCount() != OnlinePlayers.size()) return;
    if (state->room.SeatCount() != RoomType::Current().SeatCount() || !HasCompleteSeats()) return;
    // The end that the room has reached is taken whenever it comes, asked for or not: a dealt
    // match that has not ended here has gone another way, and playing it on would pay a second
    // winner. Once taken, nothing but that end counts.
    const bool isRoomsEnd = state->HasEnded() && fullData && !roomWinner_;
    if (!wantsFullData_ && !isRoomsEnd) return;

    if (state->HasEnded()) roomWinner_ = state->winner;
    StopWaitingForFullGameData();
    TurnRecord last = state->record;
    --last.id;
    gameData.RestartFrom(last);
    Rebuild(*state);
}

void MultiplayerDataController::TellOfEnd(const QString& member) {
    // One who has voted for a rematch sends the records of that one.
    const OnlineSeat seat = FindSeat(member);
    if (!seat || seat->hasAskedForPlayAgain || Hub().IsLan() || !CanGiveFullGameData()) return;
    const auto told = toldOfEnd_.constFind(member);
    if (told != toldOfEnd_.cend() && Time::Real() - *told < kSecondsBetweenEndNotices) return;
    toldOfEnd_[member] = Time::Real();
    StartRoutine(WaitForCardPlayAndSendFullDataToPlayer(member));
}

bool MultiplayerDataController::HasPassedRoomsEnd() {
    if (!roomWinner_) return false;
    LogAnomaly("The match goes on after the room's end");
    GiveUpMatch();
    return true;
}

/// Another device was first with this turn, and played it differently.
void MultiplayerDataController::UndoUnconfirmedMoves() {
    LogAnomaly("Trying to overwrite existing data.");
    // Before the first turn of a table there is nothing to go back to yet.
    if (checkpoint_) Rebuild(*checkpoint_);
}

void MultiplayerDataController::Rebuild(const MatchState& state) {
    for (const RoutineHandle& routine : {rebuilding_, waitingForDeal_, watch_}) routine.Stop();
    if (table_) table_->StopTurnRoutines();
    table_ = nullptr;
    unconfirmed_.clear();
    rebuilding_ = StartRoutine(ParseWholeGameData(state));
}

Routine MultiplayerDataController::ParseWholeGameData(MatchState state) {
    checkpoint_ = fullData = state;
    IsMultiplayer = true;
    PauseUI::AllowPause = false;
    state.room.Apply();
    AWAIT(Scenes::Load(GameRulesManager::GameScene()));
    AWAIT(NextFrame());
    // The player may have chosen to leave in that very frame.
    if (!GameController::Instance) co_return;

    table_ = GameController::Instance;
    lastMessageId = gameData.LastId();
    turnCounter = TurnRecord::kDealTurn;
    playedCards.clear();
    for (const OnlineSeat& seat : OnlinePlayers) {
        if (!seat->BelongsToPerson()) continue;
        seat->CheckHumanConnectivity();
        seat->isTimedOut = false;
        seat->isBot = seat->isBot && !seat->isConnected;
    }
    if (state.IsDealt()) {
        ResumeTurn(state);
    } else {
        Deal(state.record.seed);
    }
}

/// The state's last move is yet to be made.
void MultiplayerDataController::ResumeTurn(const MatchState& state) {
    state.Restore(GetMasterIndex());
    const QStringList& moves = state.record.moves;
    if (state.record.turn == 0) {
        // The dealer's discard comes from the deck, and so is in no hand.
        isGameParsing = true;
        table_->deck->SetCard(CardDeck::Instance->ParseCards(Json::array({moves.first()})).front());
        table_->PlayCard(table_->deck);
        return;
    }
    turnCounter = state.record.turn;
    playedCards = moves.mid(0, std::max<qsizetype>(moves.size() - 1, 0));
    Player* seat = table_->ActivePlayer();
    // The master may be playing this turn already. The player is back from the next one.
    if (seat->isLocal) seat->OnlinePlayerData->HandToMaster();
    seat->ShowHideTurnIndicator(true);
    seat->AskForDiscard();
}

void MultiplayerDataController::OnPlayerJoinedOrLeft(const QString& userId, bool joined) {
    if (const OnlineSeat seat = FindSeat(userId)) {
        seat->isConnected = joined;
        // A turn that the master has taken over is the master's to finish.
        const bool isBeingPlayed = table_ && table_->PlayerIndex == seat->localIndex && seat->isBot;
        seat->isTimedOut = seat->isTimedOut || isBeingPlayed;
        seat->isBot = isBeingPlayed;
        ShowReadyStatus();
    }
    // Before the deal, the seat list is all that somebody who comes back may lack; after the end,
    // the seat list, which names the master, and the votes for a rematch, which may have been lost.
    const bool isBeforeDeal = isAwaitingDeal_ && !fullData && HasCompleteSeats();
    if (joined && (isBeforeDeal || isOver_) && IsMaster()) SendSeatList();
    if (joined && isOver_) SendVoteAgain();
    if (!GameController::Instance || !IsMultiplayer) return;
    if (!joined && userId == Hub().UserId) return Hub().DisconnectImmediately();
    if (!joined || !IsMaster()) return;
    // Somebody whose seat went to a bot learns so from the list.
    if (!FindSeat(userId)) SendSeatList();
    StartRoutine(WaitForCardPlayAndSendFullDataToPlayer(userId));
}

void MultiplayerDataController::ExpectDeal() { isAwaitingDeal_ = IsMultiplayer; }

void MultiplayerDataController::OnMultiplayerDisconnected() {
    if (HasNothingToLose() && !Hub().RoomName.isEmpty() && !Hub().IsLan()) {
        // The others wait for this device, for the deal or for a rematch.
        if (!rejoining_.IsRunning()) rejoining_ = StartRoutine(ReturnToRoom());
        return;
    }
    const bool isInMatch = (GameController::Instance || IsRebuilding()) && IsMultiplayer;
    if (!isInMatch || GameRulesManager::Mode == GameRulesManager::GameMode::LAN) return;
    if (Hub().RoomName.isEmpty() || OnlinePlayers.isEmpty()) return;

    const double delay = isOutOfTouch_ ? kSecondsBetweenDisconnectNotices : 0;
    ExpectFullGameData();
    disconnectNotice_.Stop();
    disconnectNotice_ = StartRoutine(ShowDisconnected(delay));
}

/// Nothing has been dealt that could be lost, or the match has ended.
bool MultiplayerDataController::HasNothingToLose() const {
    return (isAwaitingDeal_ && !fullData) || isOver_;
}

/// Paced, since a connection to a server that is down fails at once. The wait for the deal or for
/// the seat list bounds the tries, and after a match the player's leaving its results.
Routine MultiplayerDataController::ReturnToRoom() {
    AWAIT(RealSeconds(kSecondsBetweenRejoins));
    // A deal whose record came before the loss may have been made since: then the match has begun
    // out of touch, and comes back as any match does.
    if (!HasNothingToLose()) co_return OnMultiplayerDisconnected();
    if (Hub().RoomName.isEmpty()) co_return;
    // The room may have chosen another master meanwhile, who sends the seat list on the return.
    Hub().ForgetMaster();
    Hub().JoinNewRoomAndLeaveOlder(Hub().RoomName, Guard(this, [this](bool joined) {
                                       if (!joined) return OnMultiplayerDisconnected();
                                       for (const OnlineSeat& seat : OnlinePlayers)
                                           seat->CheckHumanConnectivity();
                                       // Nobody else is left to lead the room.
                                       if (Hub().GetPlayersCountInCurrentRoom() == 1)
                                           Hub().MakeMeMaster();
                                       if (isOver_) SendVoteAgain();
                                       ShowReadyStatus();
                                   }));
}

Routine MultiplayerDataController::ShowDisconnected(double delay) {
    AWAIT(RealSeconds(delay));
    // A scene load would take the notice with it.
    AWAIT(UntilOwn([this] { return !IsRebuilding(); }));
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown
            ->SetData(
                "DISCONNECTED!",
                "You've been disconnected from the server. Please check your internet and Press "
                "OK to reconnect.",
                Guard(this, [this] { Reconnect(); }))
            ->RemainAtTop();
}

void MultiplayerDataController::Reconnect() {
    if (Hub().RoomName.isEmpty()) return;
    // Whoever it was, the room may have chosen another since.
    Hub().ForgetMaster();
    Hub().JoinNewRoomAndLeaveOlder(Hub().RoomName, Guard(this, [this](bool joined) {
                                       if (!joined) return OnMultiplayerDisconnected();
                                       for (const OnlineSeat& seat : OnlinePlayers)
                                           seat->CheckHumanConnectivity();
                                       // A match that has ended needs no state, and one that has
                                       // not begun asks by itself.
                                       if (isOver_ || !fullData) StopWaitingForFullGameData();
                                       ShowReadyStatus();
                                   }));
}

}  // namespace orvane
