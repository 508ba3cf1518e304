/*
 * Keeps the match's full set of cards in deck and the draw pile in Deck, whose last element is the
 * top. Both hold pointers to shared card objects, so twins have equal names but different
 * addresses. InitDeck refills and shuffles the pile from the set that Awake prepares, so Awake has
 * to come first. Saved matches store names, which ParseCards turns back into card objects.
 */
#include "match/cards/CardDeck.h"

#include "foundation/PseudoRandom.h"
#include "match/flow/GameRulesManager.h"
#include "platform/engine/Resources.h"
#include "progression/cosmetics/DeckBackHandler.h"

namespace orvane {

Json SerializeCards(const Cards& cards) {
    Json names = Json::array();
    for (const Card* card : cards) names.push_back(card->name);
    return names;
}

void CardDeck::Awake() {
    Instance = this;
    cardBackFace = resources::Sprite("Cards/Back");
    if (const DeckBackHandler* backs = DeckBackHandler::Instance) {
        if (const DeckBackInfo* back = backs->GetSelectedDeckBack()) cardBackFace = back->sprite;
    }
    deck = ReferenceDeck();
    // Jokers go before unnamed_ is copied, so a restored match cannot be given one either.
    if (!GameRulesManager::IsWildCardEnabled) std::erase_if(deck, std::mem_fn(&Card::IsJoker));
    unnamed_ = deck;
}

void CardDeck::InitDeck() {
    Deck = deck;
    Shuffle(Deck);
}

void CardDeck::Shuffle(Cards& cards) {
    const int count = static_cast<int>(cards.size());
    for (const Card*& card : cards) std::swap(card, cards[PseudoRandom::Range(0, count)]);
}

const Card* CardDeck::PopCard() {
    if (Deck.empty()) return nullptr;
    const Card* top = Deck.back();
    Deck.pop_back();
    return top;
}

void CardDeck::InsertCard(int index, const Card* card) {
    const auto copies = [card](const Cards& cards) {
        return std::ranges::count(cards, card->name, &Card::name);
    };
    // Copies are counted by name: with two twins in the set, a third insertion is refused. The
    // index must lie between 0 and the pile's size.
    if (copies(Deck) < copies(deck)) Deck.insert(Deck.begin() + index, card);
}

const Card* CardDeck::GetCard(const QString& name) {
    const Card* card = FindCard(Deck, name.toStdString());
    if (card) Deck.erase(std::ranges::find(Deck, card));
    return card;
}

const Card* CardDeck::GetCardFromReferenceDeck(const QString& name) const {
    return FindCard(deck, name.toStdString());
}

Cards CardDeck::ParseCards(const Json& names) {
    Cards cards;
    if (!names.is_array()) return cards;
    for (const Json& name : names) {
        const QString text = json::AsText(name).value_or(QString());
        const Card* card = FindCard(unnamed_, text.toStdString());
        // What is given out here stays out for later calls too, so hands and pile parsed one after
        // another share the twins between them. A null card removes nothing.
        std::erase(unnamed_, card);
        // Once all twins of a name are out, a further mention reuses a card already given.
        if (!card) card = GetCardFromReferenceDeck(text);
        if (card) cards.push_back(card);
    }
    return cards;
}

}  // namespace orvane
