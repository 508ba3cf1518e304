// Keeping a match going when a device falls silent.

#include "foundation/popups/PopupUI.h"
#include "match/flow/GameController.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "match/table/TimerHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/device/Settings.h"
#include "platform/engine/Scenes.h"

namespace orvane {
namespace {

// After a turn's timer: until the master plays the seat, and between changes of master.
constexpr double kGraceSeconds = 7, kSecondsPerMasterChange = 5;
constexpr double kSecondsBetweenRequests = 3;
constexpr double kSecondsUntilRecordIsLost = 10;
// While no deal comes: until another device starts it, and until the match is given up.
constexpr double kSecondsToStartDeal = 15, kSecondsToGiveUpDeal = 40;

}  // namespace

void MultiplayerDataController::Update() {
    if (!table_ || isOver_) return;
    if (isOutOfTouch_) {
        // Playing on would be playing a match of this device's own.
        Time::Scale = 0;
        return;
    }
    unconfirmed_.removeIf(
        [](const auto& sent) { return Time::Real() - sent.value() > kSecondsUntilRecordIsLost; });
    if (unconfirmed_.isEmpty() && !IsSettled()) return UndoUnconfirmedMoves();
    if (turnCounter > 0) KeepMatchMoving();
}

void MultiplayerDataController::KeepMatchMoving() {
    const bool hasBecomeMaster = !std::exchange(wasMaster_, IsMaster()) && IsMaster();
    if (isGameParsing) return;
    Player* seat = table_->ActivePlayer();
    // The bot whose move the old master owed need not wait for its timer.
    if (hasBecomeMaster && (seat->OnlinePlayerData->isBot || NextMove())) seat->AskForDiscard();
    // Even a seat that has timed out once is timed, since the master playing it may vanish too.
    if (!isGameParsing && !watch_.IsRunning() && !CanSendCardOnServer(seat)) {
        TimerHandler::Instance->ShowTimer();
    }
    if (IsMoveMissing() && Time::Real() >= nextRequestAt_) {
        nextRequestAt_ = Time::Real() + kSecondsBetweenRequests;
        AskForMissingGameData();
    }
}

/// The master starts the deal once everybody whom the seats name is in the room. A device that came
/// late asks for the state instead, and one whose master never deals takes its place. Without a
/// deal, every device gives the match up alike.
Routine MultiplayerDataController::WaitForDeal() {
    // The table gets its seat records as the rest of the scene starts.
    AWAIT(NextFrame());
    const double start = Time::Real();
    nextRequestAt_ = start + kSecondsBetweenRequests;
    seatsHeldSince_ = start;
    AWAIT(WaitForOthers([this, start] { return MoveTowardsDeal(Time::Real() - start); },
                        kSecondsToGiveUpDeal, [this] { GiveUpMatch(); }));
}

bool MultiplayerDataController::MoveTowardsDeal(double waited) {
    // The master has given this device's seat to a bot.
    if (!OnlinePlayers.isEmpty() && !IsSeated()) {
        GiveUpMatch();
        return true;
    }
    const bool hasBegun = gameData.HasTurnAfter(TurnRecord::kDealTurn - 1);
    // Counted from when all were last together: one who has just come back may have been given
    // up, and the master may be about to deal.
    if (!AreSeatsHeld()) seatsHeldSince_ = Time::Real();
    if (!isOutOfTouch_ && HasCompleteSeats() && !hasBegun && unconfirmed_.isEmpty()) {
        if (Time::Real() - seatsHeldSince_ > kSecondsToStartDeal) Hub().MakeMeMaster();
        // Only a device in the room with another of the match's people knows who is missing.
        if (IsMaster() && waited > kSecondsForAbsentPeople && IsWithOthers() && !AreSeatsHeld()) {
            SeatBotsForAbsentPeople();
        }
        if (IsMaster() && AreSeatsHeld()) GenerateGameDataAndSend();
    }
    ParseGameData();
    if (fullData || !table_) return true;
    if (Time::Real() >= nextRequestAt_) {
        nextRequestAt_ += kSecondsBetweenRequests;
        AskForReconstruction();
    }
    return false;
}

void MultiplayerDataController::GiveUpMatch() {
    Settings::SetString("CurrentRoom", "");
    GamePlayProfileHandler::Reset();
    Disconnect();
    Scenes::Load("menu").Then(this, [](bool) { ShowGameEnded(); });
}

void MultiplayerDataController::ShowGameEnded() {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupDescriptionOnly))
        shown->SetData("", "Game has ended. Please start new game.")->DestroyAfter(3);
}

void MultiplayerDataController::StartTimeOutWatch() {
    if (table_ && !watch_.IsRunning()) watch_ = StartRoutine(TimeOut());
}

Routine MultiplayerDataController::TimeOut() {
    const int turn = turnCounter;
    const qsizetype moves = playedCards.size();
    double deadline = Time::Real() + kGraceSeconds;
    int step = 0;
    while (true) {
        const bool hasMoved = isGameParsing || turnCounter != turn || playedCards.size() != moves;
        if (!table_ || isOutOfTouch_ || hasMoved) co_return;
        if (IsMaster() && Time::Real() > deadline) break;
        if (Time::Real() - deadline > kSecondsPerMasterChange) {
            deadline = Time::Real();
            ChangeMaster(step);
        }
        AWAIT(NextFrame());
    }
    const Player* seat = table_->ActivePlayer();
    if (seat->isLocal) {
        seat->OnlinePlayerData->ReturnIfPresent();
    } else if (!seat->OnlinePlayerData->isBot) {
        seat->OnlinePlayerData->HandToMaster();
    }
    table_->PerformTimeOutAction();
}

/// Every device goes through the same candidates: the people after the silent seat, in turn.
void MultiplayerDataController::ChangeMaster(int& step) {
    const int seats = table_->SeatCount();
    for (int tried = 0; tried < seats; ++tried) {
        const Player* candidate = table_->players[(table_->PlayerIndex + ++step) % seats];
        if (!candidate->OnlinePlayerData->IsConnectedHuman()) continue;
        if (candidate->isLocal) Hub().MakeMeMaster();
        return;
    }
}

}  // namespace orvane
