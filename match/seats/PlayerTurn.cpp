// Who makes a seat's moves: the local player, the bot logic or another device.

#include "foundation/PseudoRandom.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "match/flow/MoveCode.h"
#include "match/rules/Bot.h"
#include "match/seats/Player.h"
#include "match/table/TableHandler.h"
#include "match/table/TimerHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace orvane {
namespace {

constexpr double kOfflineThinkingSeconds = 0.5;
constexpr int kSecondsLeftForBots = 2;

}  // namespace

bool Player::IsBotOfThisDevice() const {
    const auto* online = MultiplayerDataController::IfOnline();
    // Offline, each seat but the local one is a bot. Online, it must also be a seat for which this
    // device may send cards.
    return !isLocal && (!online || online->CanSendCardOnServer(this));
}

// True for the local seat and for seats that another device plays.
bool Player::CanAskForDiscard() const { return !IsBotOfThisDevice(); }

double Player::GetAIThinkingTime() {
    if (MultiplayerDataController::IfOnline()) return Random::Range(1.0, 2.0);
    return kOfflineThinkingSeconds;
}

void Player::EnableTurn() {
    // Must be cleared before AskForDiscard, which would otherwise hand the new turn to the bot
    // logic.
    IsTimedOut = false;
    ShowHideTurnIndicator(true);
    if (auto* online = MultiplayerDataController::IfOnline()) online->EnableTurn();
    AskForDiscard();
}

// The order of the checks decides who moves: the online controller may take over the request, then
// come this device's bots, then a timed-out player, and last the local input. That input opens the
// deck while a draw is due, and the cards after it.
void Player::AskForDiscard() {
    if (!IsTimedOut) TimerHandler::Instance->ShowTimer();
    if (auto* online = MultiplayerDataController::IfOnline(); online && online->AskForDiscard())
        return;
    if (!CanAskForDiscard()) return StartBotMove(GetAIThinkingTime());
    if (IsTimedOut) return StartBotMove(0);
    if (MustDraw()) return GameController::Instance->SetDeckInteraction(true);
    mayMove = true;
    for (CardVisibility* slot : hand->cards) {
        // Empty slots are left alone.
        if (slot->card) HighlightPlayableCard(slot);
    }
}

void Player::PlayCard(const QString& cardname) {
    GameController* controller = GameController::Instance;
    if (cardname == move_code::kEndTurn) {
        // Stops a step that is still waiting, so it can't go on after the turn has ended.
        controller->StopTurnRoutines();
        GameRulesManager::Instance->EndTurn();
    } else if (cardname == move_code::kDrawFromDeck) {
        controller->PullCardFromDeck();
    } else if (cardname == move_code::kTimedOut) {
        // With the flag set first, AskForDiscard shows no timer and, unless the online controller
        // takes over, starts the bot move without delay.
        IsTimedOut = true;
        AskForDiscard();
    } else if (cardname == move_code::kTakeFromPile) {
        controller->PickFromLive();
    } else {
        // With the card selected in advance, OnCardSelect below plays it instead of only selecting
        // it.
        Select(hand->FindSlot(cardname.toStdString()));
        if (!currentCard) {
            return Log::Warning("A move names a card that the seat does not hold; it is ignored.");
        }
        controller->StopTurnRoutines();
        OnCardSelect(currentCard);
    }
}

void Player::OnPlayButton() {
    if (!mayMove) return;
    // Input is closed before the bot move starts, so the player can't move as well. A card that is
    // already selected is the one that gets discarded.
    LockInput();
    StartBotMove(0);
}

void Player::TimeOut() {
    IsTimedOut = true;
    // For an offline bot only the flag changes; its own move is already under way.
    if (isLocal || OnlinePlayerData) StartBotMove(0);
}

void Player::TurnTimerLeft(int timer) {
    // Starts nothing itself: a bot move that is still waiting sees the flag when it goes on, and
    // then discards as timed out.
    if (timer <= kSecondsLeftForBots && IsBotOfThisDevice()) IsTimedOut = true;
}

void Player::StartBotMove(double delay) {
    // A move that is still being thought over would otherwise be made twice.
    botMove_.Stop();
    botMove_ = StartRoutine(AIDiscard(delay));
}

// Makes one move per call, a draw or a discard. What is due is decided after the wait, from the
// hand as it is then.
Routine Player::AIDiscard(double delay) {
    if (!IsTimedOut) TimerHandler::Instance->ShowTimer();
    AWAIT(Seconds(delay));
    GameController* controller = GameController::Instance;
    // The turn may have passed on during the wait, and the move is then dropped.
    if (!controller->AwaitsMoveOf(this)) co_return;
    if (!MustDraw()) {
        DiscardLikeBot();
    } else if (rules::WantsPileCard(hand->HeldCards(), TableHandler::Instance->TopCard(),
                                    GameRulesManager::IsWildCardEnabled)) {
        controller->PickFromLive();
    } else {
        controller->PullCardFromDeck();
    }
}

void Player::DiscardLikeBot() {
    // The time-out is recorded before the discard. If it can't be recorded, nothing is played and
    // no random number is drawn.
    if (IsTimedOut && !GameController::Instance->RecordMove(move_code::kTimedOut)) return;
    if (!currentCard) {
        // There is only ever one candidate, but the other devices count on this draw.
        PseudoRandom::Range(0, 1);
        const bool jokersAreWild = GameRulesManager::IsWildCardEnabled;
        // The slot is found by name, so it may hold the twin of the chosen card.
        currentCard = hand->FindSlot(rules::ChooseDiscard(hand->HeldCards(), jokersAreWild)->name);
    }
    // The card is already the current one, so this single call plays it.
    OnCardSelect(currentCard);
}

}  // namespace orvane
