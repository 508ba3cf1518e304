#pragma once

#include <optional>

#include "match/rules/Card.h"

/// Single melds: the steps of which the search in Arrangement.h is made.
namespace orvane::rules {

/// By suit, then by face.
void SortCardsWithSuitAndRank(Cards& cards);

/// The distance between two faces. An Ace is next to the 2 and to the King.
int CardRankDifference(const Card* a, const Card* b);

/// Takes the best run of at most `length` cards out of a sorted pool: the first complete one, else
/// the one with most cards and then the narrowest span. It may have holes that jokers could fill.
Cards PopSequence(Cards& pool, int length);

/// Takes the first set of `length` cards out of a sorted pool, else the first largest group. A
/// group with cards to spare leaves the one of `removeFromSuit` behind.
Cards PopSet(Cards& pool, int length, std::optional<Suit> removeFromSuit = {});

/// Moves jokers into a partial meld: first into its holes, then to its end.
void FitJokerInMeld(Cards& meld, int meldLength, Cards& jokers);

}  // namespace orvane::rules
