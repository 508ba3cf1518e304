/*
 * Searches a hand for three melds by trying a fixed list of greedy extraction orders and keeping
 * the candidate that lacks the fewest cards. Each order works on its own copy of the pool, so
 * orders influence one another only through the wanted suits, which are read from the best
 * candidate so far. The pool has to be sorted by suit and face first, because the pops rely on it.
 * Jokers stay out of the search and are fitted into the winner afterwards, which is then counted
 * again.
 */
#include "match/rules/Arrangement.h"

#include <algorithm>
#include <array>
#include <limits>

#include "match/rules/Melds.h"

namespace orvane::rules {
namespace {

// One pop: the kind of meld, its full length and the list of the result that receives it. `four`
// and `three` can hold either kind, so later steps tell the kind from the faces.
struct Extraction {
    bool isSet;
    int length;
    Cards Arrangement::*slot;
};

constexpr Extraction kRun4{false, 4, &Arrangement::four}, kSet4{true, 4, &Arrangement::four},
    kRun3{false, 3, &Arrangement::sequence}, kSecondRun3{false, 3, &Arrangement::three},
    kSet3{true, 3, &Arrangement::three};

/// The suits of the partial runs, which a set should leave a card of.
using WantedSuits = std::array<std::optional<Suit>, 2>;

struct ExtractionOrder {
    std::array<Extraction, 3> steps;
    /// Which of the wanted suits its set spares.
    std::optional<int> spares = {};
    /// The wanted suits are read anew from the best arrangement so far.
    bool readsSuits = false;
};

// The sequence of rows matters: on a full tie the earlier one wins, and a complete result ends the
// search. Suits read for the third row also serve the fourth, and those read for the seventh serve
// the last three. While no suits are known, rows that differ only in `spares` give the same
// result.
constexpr std::array<ExtractionOrder, 10> kExtractionOrders{{
    {{kRun4, kRun3, kSet3}},
    {{kRun3, kRun4, kSet3}},
    {{kSet4, kRun3, kSecondRun3}, 0, true},
    {{kSet4, kRun3, kSecondRun3}, 1},
    {{kRun3, kSecondRun3, kSet4}},
    {{kRun3, kSet3, kRun4}},
    {{kSet3, kRun4, kRun3}, 0, true},
    {{kSet3, kRun4, kRun3}, 1},
    {{kSet3, kRun3, kRun4}, 0},
    {{kSet3, kRun3, kRun4}, 1},
}};

// Melds of 4, 3 and 1 cards lack 10 - 8 = 2. `left` does not count.
int CountMissing(const Arrangement& melds) {
    return kHandSize -
           static_cast<int>(melds.four.size() + melds.sequence.size() + melds.three.size());
}

// Two cards are needed to tell the kind, so a single card is neither a run nor a set.
bool StartsAsRun(const Cards& meld) { return meld.size() >= 2 && meld[0]->face != meld[1]->face; }
bool StartsAsSet(const Cards& meld) { return meld.size() >= 2 && !StartsAsRun(meld); }

WantedSuits GetSuitOfMissingCardInSequence(const Arrangement& best) {
    WantedSuits suits;
    const auto want = [&](const Cards& run) {
        // Fills the first free entry; once both are taken, further runs are ignored.
        if (!suits[1]) suits[suits[0] ? 1 : 0] = run.front()->suit;
    };
    if (best.four.size() < 4 && StartsAsRun(best.four)) want(best.four);
    // No test of the kind here, because `sequence` is filled by run steps alone.
    if (best.sequence.size() == 2) want(best.sequence);
    if (best.three.size() == 2 && StartsAsRun(best.three)) want(best.three);
    return suits;
}

Arrangement Extract(const Cards& pool, const ExtractionOrder& order, const WantedSuits& suits) {
    Arrangement result;
    result.left = pool;
    const std::optional<Suit> spared = order.spares ? suits[*order.spares] : std::nullopt;
    for (const Extraction& step : order.steps) {
        // Each step sees only what the earlier ones left, so the same three pops in another order
        // can give other melds.
        result.*step.slot = step.isSet ? PopSet(result.left, step.length, spared)
                                       : PopSequence(result.left, step.length);
    }
    result.score = CountMissing(result);
    return result;
}

/// Keeps the candidate if it beats the best. True when that ends the search.
bool CompareMeldScore(Arrangement candidate, Arrangement& best) {
    // With equal scores the longer `sequence` wins: 2 missing with three cards there beats 2
    // missing with two.
    if (candidate.score < best.score ||
        (candidate.score == best.score && candidate.sequence.size() > best.sequence.size())) {
        best = std::move(candidate);
    }
    return best.score == 0;
}

/// The set gets jokers first. `sequence` gets none once the other run has taken some.
void FillWithJokers(Arrangement& melds, Cards& jokers) {
    const auto fill = [&](const Extraction& meld) {
        // False means that this meld took no joker, either because it is complete or because none
        // is left.
        if (jokers.empty() || std::ssize(melds.*meld.slot) >= meld.length) return false;
        FitJokerInMeld(melds.*meld.slot, meld.length, jokers);
        return true;
    };
    // If `four` holds one card and `three` two 9s, the 9s are the set and `four` is filled as a
    // run.
    const bool threeIsSet =
        StartsAsRun(melds.four) || (melds.four.size() < 2 && StartsAsSet(melds.three));
    fill(threeIsSet ? kSet3 : kSet4);
    if (!fill(threeIsSet ? kRun4 : kSecondRun3)) fill(kRun3);
}

/// The best partial run and set of the leftovers come first, the larger of the two in front.
Cards SortLeftovers(const Cards& left) {
    // Both orders are tried because the first pop may take a card that the second needs. A tie
    // keeps the run-first split.
    Arrangement runFirst, setFirst;
    runFirst.left = setFirst.left = left;
    runFirst.sequence = PopSequence(runFirst.left, 3);
    runFirst.three = PopSet(runFirst.left, 3);
    setFirst.three = PopSet(setFirst.left, 3);
    setFirst.sequence = PopSequence(setFirst.left, 3);
    Arrangement& split = setFirst.left.size() < runFirst.left.size() ? setFirst : runFirst;
    if (split.three.size() > split.sequence.size()) std::swap(split.three, split.sequence);
    return split.Joined();
}

}  // namespace

Cards Arrangement::Joined() const {
    Cards all;
    for (const Cards* part : {&four, &sequence, &three, &left}) {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

// When jokers are not wild they stay in the hand and are searched like other cards, with face 14.
Arrangement SortCards(Cards hand, bool jokersAreWild, bool sortLeft) {
    SortCardsWithSuitAndRank(hand);
    Cards jokers;
    if (jokersAreWild) {
        std::ranges::copy_if(hand, std::back_inserter(jokers), &Card::IsJoker);
        std::erase_if(hand, [](const Card* card) { return card->IsJoker(); });
    }

    Arrangement best;
    // The first candidate beats this whatever it scores, so `best` is a real layout before the
    // suits are first read.
    best.score = std::numeric_limits<int>::max();
    WantedSuits suits;
    for (const ExtractionOrder& order : kExtractionOrders) {
        if (order.readsSuits && !jokers.empty()) suits = GetSuitOfMissingCardInSequence(best);
        if (CompareMeldScore(Extract(hand, order, suits), best)) break;
    }
    if (best.score > 0) {
        FillWithJokers(best, jokers);
        if (sortLeft && best.left.size() >= 3) best.left = SortLeftovers(best.left);
        best.score = CountMissing(best);
    }
    // Unused jokers go in front of the other leftovers, so the last card is a joker only if
    // nothing else is left over. With SX and CX unused and 7, 9 left, the list is CX, SX, 7, 9.
    best.left.insert(best.left.begin(), jokers.rbegin(), jokers.rend());
    return best;
}

}  // namespace orvane::rules
