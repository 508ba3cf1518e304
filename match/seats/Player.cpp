// A seat's hand, the choice of its discard, and what it shows of its turn.

#include "match/seats/Player.h"

#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "match/table/TimerHandler.h"

namespace orvane {
namespace {

constexpr double kWinningCardLift = 100;

}  // namespace

void Player::AddCard(const Card* card) {
    if (!card) return;
    // A selection kept from before the draw would be played by the bot logic in place of its own
    // choice.
    Select(nullptr);
    hand->AddCard(card);
}

void Player::AddCard(const Card* card, const CardPose& startPos) {
    if (!card) return;
    // The card has to be in the hand before its move can be shown.
    AddCard(card);
    hand->ShowMoveAnimation(card, startPos);
}

// With 10 cards or fewer the seat still has to draw; with 11 it has to discard.
bool Player::MustDraw() const { return hand->AvailableCardCount() <= rules::kHandSize; }

bool Player::IsWinner() const {
    // The order of the leftovers does not affect the score, so they are not sorted. An eleventh
    // card does not prevent a win.
    return GameRulesManager::SortCards(hand->HeldCards(), false).score == 0;
}

void Player::ShowWinnerCards() {
    hasWon = true;
    const rules::Arrangement melds = GameRulesManager::SortCards(hand->HeldCards(), false);
    Cards order;
    for (const Cards* meld : {&melds.four, &melds.sequence, &melds.three}) {
        order.insert(order.end(), meld->begin(), meld->end());
        // A null entry follows each meld and separates it from the next cards in the order.
        order.push_back(nullptr);
    }
    order.insert(order.end(), melds.left.begin(), melds.left.end());
    hand->Arrange(order);
    hand->AdjustFinalHandUI(false);
    hand->ShowCards();
    hand->AllowDragging(false);
    for (CardVisibility* slot : hand->cards) {
        slot->SetInteractable(false);
        slot->Highlight(false);
        slot->Highlight(true, kWinningCardLift);
        slot->isEnlarged = true;
    }
}

void Player::HighlightPlayableCard(CardVisibility* card) {
    card->Highlight(true);
    card->SetInteractable(true);
    card->AllowDragging(true);
    card->SetAction([this](CardVisibility* swiped) {
        // Selecting first makes the following call find the card already selected, so a swipe
        // plays it without a second tap.
        Select(swiped);
        OnCardSelect(swiped);
    });
}

void Player::Select(CardVisibility* card) {
    currentCard = card;
    hand->ZoomSpecificCard(card);
}

void Player::OnCardSelect(CardVisibility* card) {
    if (card != currentCard) {
        Select(card);
        if (isLocal) SoundController::ButtonClick();
        return;
    }
    // The selection is cleared before the play. The card is reset only if the controller accepts
    // it, but the interaction ends either way.
    Select(nullptr);
    if (GameController::Instance->PlayCard(card)) card->Reset();
    EndPlayerInteraction();
}

void Player::EndPlayerInteraction() {
    mayMove = false;
    Select(nullptr);
    for (CardVisibility* slot : hand->cards) slot->Highlight(false);
    hand->AdjustFinalHandUI(true);
    if (IsOnLocalSide()) ShowCards();
}

void Player::LockInput() {
    // Also cancels a bot move that is still waiting, so it can't act later.
    botMove_.Stop();
    GameController::Instance->SetDeckInteraction(false);
    hand->SetCardInteractable(false);
}

void Player::ShowHideTurnIndicator(bool isShow) {
    // The indicator is refilled only on a change, so showing it again during a turn does not reset
    // the time left.
    if (isShow != showTurnIndicator) turnIndicator = 1;
    showTurnIndicator = isShow;
    if (!isShow) turnEndIndicator = false;
}

void Player::ShowHideChatBubble(bool isVisible) {
    chatBubble = isVisible;
    if (isVisible) SoundController::PlaySoundWithSource("BubblePop", "BubblePop");
}

void Player::SetCurrentPlayerData(const Json& data) {
    // Written as "1" or "0"; a value that does not read as 1 means not timed out.
    IsTimedOut = json::AsInt(json::Field(data, "t")) == 1;
}

void Player::Update() {
    if (!showTurnIndicator || !GameController::IsTimerEnabled) return;
    const double left = TimerHandler::Instance->GetTimerNormalized();
    // A value of -0.1 shows as 0 and marks the end of the turn, while exactly 0 does not mark it
    // yet.
    turnIndicator = std::max(left, 0.0);
    turnEndIndicator = left < 0;
}

}  // namespace orvane
