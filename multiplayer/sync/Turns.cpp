// Recording this device's moves and replaying everybody else's.

#include "foundation/PseudoRandom.h"
#include "match/flow/GameController.h"
#include "match/flow/MoveCode.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

// Lies below the deal's turn, -1, so it equals no turn that a record or turnCounter can have.
constexpr int kNoTurn = -2;

/// A seat draws to eleven cards, and then discards one that it holds.
bool CanMakeMove(const Player& seat, const QString& code) {
    const bool hasDrawn = seat.hand->AvailableCardCount() > rules::kHandSize;
    if (code == move_code::kDrawFromDeck || code == move_code::kTakeFromPile) return !hasDrawn;
    // Codes that are neither a draw nor a card, such as the mark of a time-out, pass whatever the
    // hand holds.
    return !TurnRecord::NamesCard(code) || (hasDrawn && seat.hand->FindSlot(code.toStdString()));
}

}  // namespace

void MultiplayerDataController::StartGame() {
    table_ = GameController::Instance;
    ExpectDeal();
    waitingForDeal_ = StartRoutine(WaitForDeal());
}

void MultiplayerDataController::ResetData() {
    table_ = nullptr;
    gameData = {};
    playedCards.clear();
    unconfirmed_.clear();
    fullData.reset();
    checkpoint_.reset();
    lastMessageId = 0;
    turnCounter = TurnRecord::kDealTurn;
    localOverwritingTurn = kNoTurn;
    isGameParsing = isOver_ = isAwaitingDeal_ = false;
    roomWinner_.reset();
    toldOfEnd_.clear();
    StopWaitingForFullGameData();
    // These routines work on the match that was just cleared, and must not wake up in the next
    // one.
    for (const RoutineHandle& routine :
         {rebuilding_, waitingForDeal_, watch_, disconnectNotice_, rejoining_}) {
        routine.Stop();
    }
    for (const OnlineSeat& seat : OnlinePlayers) seat->hasAskedForPlayAgain = false;
}

bool MultiplayerDataController::EnableTurn() {
    if (!table_) return true;
    if (HasPassedRoomsEnd()) return false;
    // The first turn after the deal is 1, whether the counter stands at -1 or at 0; after that, 4
    // becomes 5.
    turnCounter = std::max(turnCounter, 0) + 1;
    playedCards.clear();
    // Taken once the counter and the empty list of moves stand for the new turn.
    checkpoint_ = GetFullGameData();
    const Player* seat = table_->ActivePlayer();
    seat->OnlinePlayerData->ReturnIfPresent();
    // When the log already holds a move for this device's own seat, that move is to be replayed,
    // so the seat goes to the master instead of to the player.
    if (!seat->isLocal || !NextMove()) return true;
    seat->OnlinePlayerData->HandToMaster();
    return false;
}

bool MultiplayerDataController::AskForDiscard() {
    if (!table_) return true;
    // Lowered before the log is read: a move that the room already has is shown first, and only
    // without one does it matter who may play the seat.
    isGameParsing = false;
    if (CheckForCurrentTurnAndPlayCards()) return true;
    const Player* seat = table_->ActivePlayer();
    // There is nobody to leave the master's own seat to.
    if (seat->isLocal && IsMaster()) seat->OnlinePlayerData->ReturnIfPresent();
    return !CanSendCardOnServer(seat);
}

bool MultiplayerDataController::CanSendCardOnServer(const Player* seat) const {
    if (!seat || !seat->OnlinePlayerData) return false;
    // A device plays its own seat until that has timed out, and another's only as master and while
    // a bot holds it.
    return seat->isLocal ? !seat->OnlinePlayerData->isTimedOut
                         : IsMaster() && seat->OnlinePlayerData->isBot;
}

bool MultiplayerDataController::PlayCard(const QString& code) {
    // The mark means that DisplayCard is replaying a move, which is in playedCards already, so it
    // passes without being recorded or sent again. The exchange uses the mark up, so that the next
    // call counts as a new move.
    if (std::exchange(isReplaying_, false)) return true;
    if (!table_) return false;
    if (turnCounter == TurnRecord::kDealTurn) {
        PlayDealersCard(code);
        return true;
    }
    if (HasPassedRoomsEnd()) return false;
    // The right to a seat can pass to another device while a bot or the player is still thinking.
    const Player* seat = table_->ActivePlayer();
    // isGameParsing stays up after a sent move until AskForDiscard lowers it, so a second code
    // cannot slip in between.
    if (isGameParsing || isOutOfTouch_ || !CanSendCardOnServer(seat)) return false;

    // True when the turn holds moves but this device was not the last to send it. Only the master
    // may carry on such a turn.
    const bool isAnothersTurn = localOverwritingTurn != turnCounter && !playedCards.isEmpty();
    if (isAnothersTurn && !IsMaster()) {
        LogAnomaly("Trying to overwrite existing data.");
        seat->OnlinePlayerData->HandToMaster();
        return false;
    }
    playedCards.append(code);
    // CurrentRecord adds one more, so the id lies above all that the log has accepted: with 7 here
    // and 9 in the log, this becomes 9 and the record goes out as 10. A lower id would be judged
    // old.
    lastMessageId = std::max(lastMessageId + 1, gameData.LastId());
    fullData = GetFullGameData();
    // The discard follows the mark of a time-out at once.
    isGameParsing = code != move_code::kTimedOut;
    GenerateGameDataAndSend();
    return true;
}

/// Every device turns this card up by itself, so its record only tells.
void MultiplayerDataController::PlayDealersCard(const QString& code) {
    turnCounter = 0;
    playedCards = {code};
    checkpoint_ = fullData = GetFullGameData();
    // The log may already hold turn 0 or later when this device is catching up, and then the card
    // is not announced again.
    if (table_->ActivePlayer()->isLocal && !gameData.HasTurnAfter(TurnRecord::kDealTurn)) {
        ++lastMessageId;
        GenerateGameDataAndSend();
    }
}

TurnRecord MultiplayerDataController::CurrentRecord() const {
    // Parse refuses a deal that names a dealer, so the index of an earlier deal must not go out
    // with it.
    const bool isDealt = turnCounter != TurnRecord::kDealTurn;
    return {.id = lastMessageId + 1,
            .seed = PseudoRandom::Seed,
            .dealer = isDealt ? GameController::DealerIndex : -1,
            .turn = turnCounter,
            .seat = GetServerIndex(table_->PlayerIndex),
            .moves = playedCards};
}

void MultiplayerDataController::GenerateGameDataAndSend() {
    const TurnRecord record = CurrentRecord();
    Hub().SendGameData(record.ToJson());
    localOverwritingTurn = turnCounter;
    // The chat service hands it back, unless nobody else is there to hear it.
    if (Hub().GetPlayersCountInCurrentRoom() > 1 && !Hub().IsLan()) {
        // The record waits here until ReceiveOwnData removes it. If it stays too long, Update
        // drops it and undoes the moves that the log does not confirm.
        unconfirmed_[record.id] = Time::Real();
    } else {
        gameData.Offer(record);
    }
}

bool MultiplayerDataController::EndMatch() {
    isOver_ = true;
    if (!table_) return true;
    const int winner = GetServerIndex(table_->PlayerIndex);
    if (roomWinner_ && *roomWinner_ != winner) {
        LogAnomaly("Another end than the room's");
        GiveUpMatch();
        return false;
    }
    // Whoever asks for the state from now on learns that the match is over, and who won it.
    if (fullData && fullData->record.seat == winner) fullData->winner = winner;
    return true;
}

bool MultiplayerDataController::IsSettled() const {
    // Turn 0 and the deal need no confirmation.
    return table_ && !isOutOfTouch_ && unconfirmed_.isEmpty() &&
           (turnCounter <= 0 || gameData.Confirms(turnCounter, playedCards));
}

void MultiplayerDataController::ReceiveOwnData(const Json& data) {
    const auto record = TurnRecord::Parse(data);
    if (!record) return;
    // Comes before the other checks, since the wait is over even if the log refuses the record. If
    // another device's version came first, IsSettled is then false and Update undoes the moves.
    unconfirmed_.remove(record->id);
    // A deal that the room hands back once every other person of the table has left it reached
    // nobody: such a match has not begun, and is dealt again if they come back.
    const bool isDeal = record->turn == TurnRecord::kDealTurn;
    if (isDeal && !IsWithOthers() && !AreSeatsKeptWhileAway()) {
        return Log::Info("A deal that reached nobody");
    }
    gameData.Offer(*record);
    ParseGameData();
}

void MultiplayerDataController::ReceiveDataFromServer(const QString& sender, const Json& data) {
    const auto record = TurnRecord::Parse(data);
    if (!record) return;
    if (isOver_) return TellOfEnd(sender);
    // On a LAN nothing comes back, and the host's order is the one that counts.
    if (Hub().IsLan() && !IsMaster() && gameData.Contradicts(*record)) return ExpectFullGameData();

    if (gameData.Offer(*record) != TurnLog::Verdict::Accepted) {
        return LogAnomaly("Some old data received.");
    }
    lastMessageId = std::max(lastMessageId, record->id);
    // Another device has carried on the turn, so PlayCard no longer treats it as this device's
    // own.
    if (record->turn == localOverwritingTurn) localOverwritingTurn = kNoTurn;
    ParseGameData();
}

void MultiplayerDataController::RequestedGameDataReceived(const Json& data) {
    const auto record = TurnRecord::Parse(data);
    // Fill, because the missed record may have an id that the log has already passed, which Offer
    // would judge old.
    if (record && IsMoveMissing() && gameData.Fill(*record)) ParseGameData();
}

void MultiplayerDataController::UserAskedForGameData(const QString& userId, const Json& data) {
    const auto turn = json::AsInt(json::Field(data, "c"));
    if (!turn || !FindSeat(userId)) return;
    // A held turn from 1 up is answered with its record alone; turn 0, the deal or an unknown turn
    // gets the full state.
    if (const TurnRecord* record = *turn > 0 ? gameData.Find(*turn) : nullptr) {
        return Hub().SendGameData(userId, record->ToJson());
    }
    StartRoutine(WaitForCardPlayAndSendFullDataToPlayer(userId));
}

void MultiplayerDataController::ParseGameData() {
    // A record that comes while a move is being shown stays in the log, and AskForDiscard finds it
    // there.
    if (!table_ || isGameParsing || isOutOfTouch_) return;
    if (turnCounter != TurnRecord::kDealTurn) {
        CheckForCurrentTurnAndPlayCards();
    } else if (const TurnRecord* start = gameData.Find(turnCounter); start && HasCompleteSeats()) {
        Deal(start->seed);
    }
}

void MultiplayerDataController::Deal(int seed) {
    isGameParsing = true;
    GameController::DealerIndex = -1;
    // Set before the table deals, so that each device deals from the same generator state.
    PseudoRandom::Seed = seed;
    checkpoint_ = fullData = GetFullGameData();
    table_->InitGame();
}

std::optional<QString> MultiplayerDataController::NextMove() const {
    const TurnRecord* record = gameData.Find(turnCounter);
    if (!record || !record->BeginsWith(playedCards) || record->moves == playedCards) {
        return std::nullopt;
    }
    // In range, since the record starts with playedCards and differs from it: with one move played
    // of three, this is moves[1].
    return record->moves[playedCards.size()];
}

bool MultiplayerDataController::CheckForCurrentTurnAndPlayCards() {
    const auto move = NextMove();
    if (!move || isOutOfTouch_) return false;
    const TurnRecord& record = *gameData.Find(turnCounter);
    PseudoRandom::Seed = record.seed;
    if (record.seat != GetServerIndex(table_->PlayerIndex)) {
        LogAnomaly(QString("Unmatched player index: %1. Should construct the whole game.")
                       .arg(table_->PlayerIndex));
        AskForReconstruction();
    }
    if (!CanMakeMove(*table_->ActivePlayer(), *move)) {
        // Every device finds the same, so the turn is open again for all of them.
        LogAnomaly("Impossible move: " + *move);
        // With two moves played and an impossible third, the log keeps two. NextMove then finds
        // nothing, and a record with another third move can be taken.
        gameData.Cut(turnCounter, playedCards.size());
        return false;
    }
    DisplayCard(*move);
    return true;
}

void MultiplayerDataController::DisplayCard(const QString& code) {
    Player* seat = table_->ActivePlayer();
    isGameParsing = true;
    // Appended before the state is taken and the seat acts, so both already count this move.
    playedCards.append(code);
    checkpoint_ = fullData = GetFullGameData();
    if (seat->isLocal) seat->OnlinePlayerData->HandToMaster();
    seat->LockInput();
    isReplaying_ = code != move_code::kTimedOut;
    seat->PlayCard(code);
    // Lowered even if the seat never came back through PlayCard; otherwise the next own move would
    // pass as a replay and go unsent.
    isReplaying_ = false;
}

bool MultiplayerDataController::IsMoveMissing() const {
    // For example, turn 7 is held while turn 6 has no further move to show.
    return table_ && !isGameParsing && !NextMove() && gameData.HasTurnAfter(turnCounter);
}

void MultiplayerDataController::AskForMissingGameData() {
    LogAnomaly(QString("Data not found for turn: %1. Ask for data from master.").arg(turnCounter));
    // The master sends the full state when it does not hold the turn either.
    wantsFullData_ = true;
    Hub().RequestGameData(Hub().MasterUserId, {{"c", json::Decimal(turnCounter)}});
}

}  // namespace orvane
