#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// In the order in which every sort puts them.
enum class Suit { Spade, Club, Diamond, Heart };
enum class CardColor { Black, Red };

/// One physical card. All of them live in ReferenceDeck(); everything else points there.
struct Card {
    static constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13, JOKER_CARD = 14;

    /// The suit's letter and the face's name, as in "SA", "D10" or "HX". Twins share it.
    std::string name;
    int face;
    Suit suit;
    CardColor color;
    /// The sprite of its face.
    std::string image;

    bool IsJoker() const { return face == JOKER_CARD; }

    static CardColor SuitToColor(Suit suit) { return CardColor(static_cast<int>(suit) / 2); }
    static std::string GetFaceName(int cardface);
};

using Cards = std::vector<const Card*>;

/// Two packs, then four jokers. Every device shuffles this very order, so it must never change.
const Cards& ReferenceDeck();

/// The first card of that name, or null.
const Card* FindCard(const Cards& cards, std::string_view name);

}  // namespace orvane
