/*
 * Builds the pile from clones of one card view, with SetTopCard as the single way in, so that a
 * restored table follows the same limit and layout as a played one.
 */
#include "match/table/TableHandler.h"

#include "match/cards/CardDeck.h"
#include "platform/engine/Random.h"

namespace orvane {

void TableHandler::SetTopCard(const Card* card, const QQuickItem* start) {
    if (!card) return;
    // This has to come before the append, while the last view is still the card about to be
    // covered.
    SetInteractable(false);
    // With a limit of 2, the third card sends the first one back before it is laid.
    if (pile.size() == pileLimit) {
        CardDeck::Instance->InsertCard(0, pile.first()->card);
        Destroy(pile.takeFirst());
    }
    if (!pile.isEmpty()) pile.last()->setObjectName({});

    auto* view = cardRef->Clone<CardVisibility>();
    view->onClick.Subscribe(this, [this](CardVisibility* tapped) { onClick(tapped); });
    const double offset = Random::Range(-positionSpread, *positionSpread);
    view->StoreOriginalPosAndRot({offset, 0}, Random::Range(-rotationSpread, *rotationSpread));
    view->SetCard(card);
    view->ShowCard();
    view->JumpToGoal();
    if (start) StartRoutine(view->MoveCard(CardPose::InWorld(start)));
    pile.append(view);
}

CardVisibility* TableHandler::PopCard() { return pile.isEmpty() ? nullptr : pile.takeLast(); }

void TableHandler::SetInteractable(bool tappable) {
    if (!pile.isEmpty()) pile.last()->SetInteractable(tappable);
}

void TableHandler::HideCards() {
    for (CardVisibility* view : pile) view->SetActive(false);
}

Json TableHandler::SerializeTable() const {
    Cards cards;
    for (const CardVisibility* view : pile) cards.push_back(view->card);
    return SerializeCards(cards);
}

void TableHandler::SetTable(const Json& names) {
    // The last name ends up on top, and names beyond the limit push the earlier ones back into the
    // deck.
    for (const Card* card : CardDeck::Instance->ParseCards(names)) SetTopCard(card, nullptr);
}

}  // namespace orvane
