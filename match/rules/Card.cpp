/*
 * Builds the 108 cards once, on first use, and hands out pointers to them.
 */
#include "match/rules/Card.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

Card MakeCard(Suit suit, int face) {
    // The letters follow the order of the Suit enum: Diamond is 2, so face 10 gives "D10".
    const std::string name = "SCDH"[static_cast<int>(suit)] + Card::GetFaceName(face);
    return {name, face, suit, Card::SuitToColor(suit), "Cards/" + name};
}

std::vector<Card> MakeAllCards() {
    constexpr std::array kSuits{Suit::Spade, Suit::Club, Suit::Diamond, Suit::Heart};
    constexpr int kPacks = 2;
    std::vector<Card> all;
    for (int pack = 0; pack < kPacks; ++pack) {
        for (const Suit suit : kSuits) {
            for (int face = Card::kAce; face <= Card::kKing; ++face) {
                all.push_back(MakeCard(suit, face));
            }
        }
    }
    // One joker per suit, so unlike the other cards a joker has no twin.
    for (const Suit suit : kSuits) all.push_back(MakeCard(suit, Card::JOKER_CARD));
    return all;
}

}  // namespace

std::string Card::GetFaceName(int cardface) {
    if (cardface == kAce) return "A";
    if (cardface >= kJack && cardface <= JOKER_CARD) return {"JQKX"[cardface - kJack]};
    return std::to_string(cardface);
}

const Cards& ReferenceDeck() {
    // The vector must be complete before pointers into it are taken, since growing it would move
    // the cards.
    static const std::vector<Card> all = MakeAllCards();
    static const Cards deck = [] {
        Cards pointers;
        for (const Card& card : all) pointers.push_back(&card);
        return pointers;
    }();
    return deck;
}

const Card* FindCard(const Cards& cards, std::string_view name) {
    // Of two twins this finds the one that comes first in `cards`, which may not be the same
    // physical card.
    const auto found = std::ranges::find(cards, name, &Card::name);
    return found == cards.end() ? nullptr : *found;
}

}  // namespace orvane
