#pragma once

#include "match/rules/Card.h"

namespace orvane::rules {

/// The cards that a seat holds between its turns, and that make the three melds.
constexpr int kHandSize = 10;

/// A hand laid out towards the goal. Each of its cards is in exactly one of the four lists.
struct Arrangement {
    /// A run or a set of four, possibly incomplete like the other two.
    Cards four;
    /// A run of three.
    Cards sequence;
    /// A set of three when `four` is a run, else a second run.
    Cards three;
    Cards left;
    /// How many cards the melds still lack; 0 wins.
    int score = 0;

    /// The four lists, one after the other.
    Cards Joined() const;
};

/// The best of ten greedy ways to take three melds out of the hand. It misses some hands that could
/// win. Its verdict is the rule and all devices of a match must agree on it: do not improve it.
/// `sortLeft` puts the most promising leftovers first.
Arrangement SortCards(Cards hand, bool jokersAreWild, bool sortLeft);

}  // namespace orvane::rules
