/*
 * Decides a bot's draw and its discard with the same meld search that scores a hand.
 */
#include "match/rules/Bot.h"

#include "match/rules/Arrangement.h"

namespace orvane::rules {

bool WantsPileCard(Cards hand, const Card* top, bool jokersAreWild) {
    if (!top) return false;
    const int without = SortCards(hand, jokersAreWild, false).score;
    hand.push_back(top);
    // An equal score leaves the card on the pile.
    return SortCards(hand, jokersAreWild, false).score < without;
}

const Card* ChooseDiscard(const Cards& hand, bool jokersAreWild) {
    // The hand must not be empty. The last card is a leftover if there is one.
    return SortCards(hand, jokersAreWild, true).Joined().back();
}

}  // namespace orvane::rules
