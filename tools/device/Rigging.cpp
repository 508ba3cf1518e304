#include "tools/device/Rigging.h"

#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/rules/Arrangement.h"
#include "match/rules/Melds.h"

namespace orvane {
namespace {

/// Low runs and a high set: with their faces apart, no drawn card can mislead the meld search.
Cards PickWinningHand(Cards pool) {
    rules::SortCardsWithSuitAndRank(pool);
    Cards low = pool, high = pool;
    std::erase_if(low, [](const Card* card) { return card->face < 2 || card->face > 8; });
    std::erase_if(high, [](const Card* card) { return card->face < 10 || card->IsJoker(); });
    rules::Arrangement melds;
    melds.four = rules::PopSequence(low, 4);
    std::erase_if(low, [&](const Card* card) { return card->suit == melds.four[0]->suit; });
    melds.sequence = rules::PopSequence(low, 3);
    melds.three = rules::PopSet(high, 3);
    return melds.Joined();
}

}  // namespace

bool RigWinningHand(int seat) {
    const GameController* match = GameController::Instance;
    Player* player = match && match->ActivePlayer() ? match->players.value(seat) : nullptr;
    if (!player || player->hand->AvailableCardCount() != rules::kHandSize) return false;

    // Sorted, because each device holds a hand in an order of its own.
    Cards deck = player->hand->HeldCards();
    rules::SortCardsWithSuitAndRank(deck);
    deck.insert(deck.end(), CardDeck::Instance->Deck.begin(), CardDeck::Instance->Deck.end());
    const Cards winning = PickWinningHand(deck);
    if (winning.size() != rules::kHandSize) return false;

    player->hand->Reset();
    for (const Card* card : winning) {
        deck.erase(std::ranges::find(deck, card->name, &Card::name));
        player->AddCard(card);
    }
    if (player->IsOnLocalSide()) player->ShowCards();
    CardDeck::Instance->Deck = deck;
    return true;
}

}  // namespace orvane
