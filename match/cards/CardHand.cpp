/*
 * Manages a row of card slots, where the order of the list is the order on screen and a slot
 * without a card is empty. Adding or sorting cards changes the row first and then calls
 * AdjustFinalHandUI, which works out each slot's place in the fan. Empty slots stay in the list
 * and are used again before a new one is cloned. Dragging swaps neighbours directly, without a new
 * layout.
 */
#include "match/cards/CardHand.h"

#include "match/cards/CardDeck.h"
#include "match/flow/GameRulesManager.h"

namespace orvane {
namespace {

// Divides the square of a card's angle to get its vertical offset: an angle of 10 gives -20, one
// of 5 gives -5, so the row bends into an arc.
constexpr double kFanSagDivisor = 5;

}  // namespace

// Works on a copy of the list, so the row itself keeps its empty slots.
QList<CardVisibility*> CardHand::FilledSlots() const {
    QList<CardVisibility*> filled = cards;
    filled.removeIf([](const CardVisibility* slot) { return !slot->card; });
    return filled;
}

Cards CardHand::HeldCards() const {
    Cards held;
    for (const CardVisibility* slot : FilledSlots()) held.push_back(slot->card);
    return held;
}

int CardHand::InteractableCardCount() const {
    return static_cast<int>(std::ranges::count_if(FilledSlots(), &CardVisibility::IsInteractable));
}

CardVisibility* CardHand::FindSlot(std::string_view name) const {
    for (CardVisibility* slot : FilledSlots()) {
        if (slot->card->name == name) return slot;
    }
    return nullptr;
}

Json CardHand::SerializeHand() const { return SerializeCards(HeldCards()); }

CardVisibility* CardHand::AddCard(const Card* card) {
    for (CardVisibility* slot : cards) slot->Highlight(false);
    // An empty slot is simply one whose card is null; the leftmost is reused.
    const auto empty = std::ranges::find(cards, nullptr, &CardVisibility::card);
    CardVisibility* slot = empty == cards.end() ? AddNewCardSlot() : *empty;
    slot->SetCard(card);
    AdjustFinalHandUI(true);
    // The layout has to come first, since it gives the slot its new place.
    slot->JumpToGoal();
    return slot;
}

CardVisibility* CardHand::AddNewCardSlot() {
    auto* slot = cardReference->Clone<CardVisibility>();
    slot->hand = this;
    slot->onClick.Subscribe(this, [this](CardVisibility* tapped) { onClick(tapped); });
    slot->Reset();
    // The clone is not in the list yet, so first() is an older slot whose setting it takes over.
    // The first slot of a hand starts with dragging off.
    slot->AllowDragging(!cards.isEmpty() && cards.first()->allowDragging);
    cards.append(slot);
    return slot;
}

void CardHand::ShowMoveAnimation(const Card* card, const CardPose& start) {
    // From the right, where a new card is: after a restore its twin is the same object.
    const auto slot = std::ranges::find(cards.rbegin(), cards.rend(), card, &CardVisibility::card);
    if (slot != cards.rend()) StartRoutine((*slot)->MoveCard(start));
}

void CardHand::Reset() {
    for (CardVisibility* slot : cards) slot->Reset();
}

void CardHand::AdjustFinalHandUI(bool clearEmpty) {
    if (clearEmpty) {
        // Filled slots move to the front without changing their order, and the empty ones collect
        // behind them.
        std::ranges::stable_partition(cards, &CardVisibility::card);
        HideCards();
    }
    const qsizetype count = clearEmpty ? AvailableCardCount() : cards.size();
    if (count == 0) return;
    // A row that would stick out of the hand, gaps included, closes up until its outer cards
    // touch the hand's edges.
    const double room = width() - cards.first()->width();
    // With 900 of room and a spacing of 120, ten cards close up to 900 / 9 = 100, while five could
    // take 225 and stay at 120. A single card skips the division by zero.
    const double step = count >= 2 ? std::min(*spacing, room / (count - 1)) : *spacing;
    for (qsizetype i = 0; i < count; ++i) {
        // Centres the row on 0: three slots 100 apart stand at -100, 0 and 100, four at -150, -50,
        // 50 and 150.
        const double x = step * (i - (count - 1) / 2.0);
        // One full spacing from the centre turns a card by rotationAngle, so a row that has closed
        // up also fans less.
        const double angle = -x * rotationAngle / spacing;
        cards[i]->StoreOriginalPosAndRot({x, -angle * angle / kFanSagDivisor}, angle);
        cards[i]->setZ(i);
    }
}

// Puts the slots into the given order by swapping; slots whose cards are not in it end up behind.
void CardHand::Arrange(const Cards& order) {
    for (qsizetype i = 0; i < std::ssize(order); ++i) {
        // The search starts at i, so a slot already placed is not taken again when the same card
        // object occurs twice.
        const auto slot =
            std::ranges::find(cards.begin() + i, cards.end(), order[i], &CardVisibility::card);
        const qsizetype index = slot - cards.begin();
        // The new slot is appended, so it lands exactly at index and the swap below can bring it
        // to its place.
        if (index == cards.size()) AddNewCardSlot()->card = order[i];
        cards.swapItemsAt(i, index);
    }
}

void CardHand::SortCards() {
    for (CardVisibility* slot : cards) slot->Highlight(false);
    Arrange(SortCards(HeldCards()));
    AdjustFinalHandUI(true);
}

Cards CardHand::SortCards(const Cards& hand) {
    return GameRulesManager::SortCards(hand, true).Joined();
}

// Lets a dragged card trade places with at most one neighbour per call, once its goal has passed
// that neighbour's stored position. An empty slot on the right is not passed.
void CardHand::FitCardInProperPosition(CardVisibility* card) {
    const qsizetype index = cards.indexOf(card);
    if (index < 0) return;
    const double x = card->Goal().position.x();
    CardVisibility *left = cards.value(index - 1), *right = cards.value(index + 1);
    CardVisibility* passed = nullptr;
    if (left && left->OriginalLocalPos.x() > x) {
        passed = left;
    } else if (right && right->card && right->OriginalLocalPos.x() < x) {
        passed = right;
    }
    if (!passed) return;
    // Stored pose, stacking and list place have to change together, or the next call would compare
    // against stale positions.
    std::swap(card->OriginalLocalPos, passed->OriginalLocalPos);
    std::swap(card->OriginalLocalRot, passed->OriginalLocalRot);
    // Both indexes are read before the list is swapped; afterwards they would be each other's.
    card->setZ(cards.indexOf(passed));
    passed->setZ(index);
    cards.swapItemsAt(index, cards.indexOf(passed));
}

void CardHand::ShowCards() {
    for (CardVisibility* slot : FilledSlots()) slot->ShowCard();
}

void CardHand::HideCards() {
    for (CardVisibility* slot : FilledSlots()) slot->HideCard();
}

void CardHand::AllowDragging(bool drag) {
    for (CardVisibility* slot : cards) slot->AllowDragging(drag);
}

void CardHand::SetCardInteractable(bool tappable) {
    // The hand's own flag wins: while it is off, no slot becomes tappable.
    for (CardVisibility* slot : FilledSlots()) slot->SetInteractable(tappable && interactable);
}

void CardHand::ZoomSpecificCard(const CardVisibility* card) {
    // Enlarging one card shrinks whichever was enlarged before; null enlarges none.
    for (CardVisibility* slot : cards) slot->isEnlarged = slot == card;
}

void CardHand::ZoomHandUI(double scale, double extraSpacing, int count) {
    for (qsizetype i = 0; i < std::min<qsizetype>(count, cards.size()); ++i) {
        // Places run from 0 to the right instead of around the centre: spacing 100 and 20 extra
        // give 0, 120, 240. The next AdjustFinalHandUI replaces them for the slots it lays out.
        cards[i]->OriginalLocalPos.setX((spacing + extraSpacing) * i);
    }
    setScale(scale);
}

}  // namespace orvane
