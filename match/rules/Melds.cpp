/*
 * Takes single runs and sets out of a pool that is sorted by suit and face. For a run, the pool is
 * split into suits and a window slides up each one, while one best candidate is carried across all
 * of them; for a set, the cards of each face are counted. Both pops remove what they return, so a
 * following pop works on the rest. Jokers close the holes of a partial meld in a separate step.
 */
#include "match/rules/Melds.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace orvane::rules {
namespace {

using SuitCards = std::span<const Card* const>;

/// Each card once: a pool may hold the same card twice after a match was restored by names.
void RemoveEach(Cards& pool, const Cards& taken) {
    // Each taken card must still be in the pool, as erasing at the end iterator is undefined.
    for (const Card* card : taken) pool.erase(std::ranges::find(pool, card));
}

// Also right for a high Ace: Q K A spans 2.
int RunSpan(const Cards& run) { return CardRankDifference(run.front(), run.back()); }

/// Cards of one suit that fit into a run, as it slides up that suit.
class RunWindow {
public:
    RunWindow(const Card* first, int length)
        : cards_{first}, previous_(first), length_(length), budget_(length - 1) {}

    const Cards& Content() const { return cards_; }

    /// Drops cards at the low end until the card fits. False for a twin of the previous card.
    bool Advance(const Card* card) {
        if (card->face == previous_->face) return false;
        const int gap = CardRankDifference(previous_, card);
        // Dropping the lowest card gives back its distance to the next. For length 3, the window 4
        // 5 has 1 left and a 7 needs 2; without the 4 it has 2, so 5 7 fits and leaves 0.
        while (gap > budget_ && cards_.size() >= 2) {
            budget_ += CardRankDifference(cards_[0], cards_[1]);
            cards_.erase(cards_.begin());
        }
        // Even the previous card alone is too far away, so the window starts again at this card.
        if (gap > budget_) {
            cards_.clear();
            budget_ = length_ - 1;
        } else {
            budget_ -= gap;
        }
        cards_.push_back(card);
        previous_ = card;
        return true;
    }

    /// Puts the Ace above a King, or above a Queen that ends the suit.
    void OfferHighAce(const Card* ace, bool endsSuit) {
        // The Ace is one step above a King and two above a Queen. If more cards follow the Queen,
        // a King may still come and offer the Ace itself.
        const bool fits = (previous_->face == Card::kKing && budget_ >= 1) ||
                          (previous_->face == Card::kQueen && endsSuit && budget_ >= 2);
        // The low Ace may still be in the window, as in A K, and must not be counted twice.
        if (!fits || std::ranges::count(cards_, ace) > 0) return;
        cards_.push_back(ace);
        budget_ = 0;
    }

private:
    Cards cards_;
    const Card* previous_;
    int length_;
    /// How many more faces the window may span.
    int budget_;
};

void KeepBestRunOfSuit(SuitCards suit, int length, Cards& best) {
    RunWindow window(suit.front(), length);
    // One card already counts as a run, so a pool with cards yields at least one.
    if (best.empty()) best = window.Content();
    for (size_t i = 1; i < suit.size() && std::ssize(best) < length; ++i) {
        if (!window.Advance(suit[i])) continue;
        if (suit.front()->face == Card::kAce) {
            window.OfferHighAce(suit.front(), i + 1 == suit.size());
        }
        const Cards& run = window.Content();
        // With equal counts the narrower span wins: 5 6 replaces 2 4, while a full tie keeps the
        // earlier run.
        if (run.size() > best.size() ||
            (run.size() == best.size() && RunSpan(run) < RunSpan(best))) {
            best = run;
        }
    }
}

}  // namespace

void SortCardsWithSuitAndRank(Cards& cards) {
    std::ranges::stable_sort(cards, {},
                             [](const Card* card) { return std::pair(card->suit, card->face); });
}

int CardRankDifference(const Card* a, const Card* b) {
    const int gap = std::abs(a->face - b->face);
    const bool hasAce = a->face == Card::kAce || b->face == Card::kAce;
    // Ace and Queen are 11 apart by face, but 13 - 11 = 2 going over the King.
    return hasAce ? std::min(gap, Card::kKing - gap) : gap;
}

Cards PopSequence(Cards& pool, int length) {
    Cards best;
    for (auto first = pool.begin(); first != pool.end();) {
        const Suit suit = (*first)->suit;
        const auto end =
            std::find_if(first, pool.end(), [&](const Card* card) { return card->suit != suit; });
        KeepBestRunOfSuit({first, end}, length, best);
        first = end;
    }
    RemoveEach(pool, best);
    return best;
}

Cards PopSet(Cards& pool, int length, std::optional<Suit> removeFromSuit) {
    Cards best;
    for (const Card* card : pool) {
        // Only a larger group replaces the best, so the first in suit and face order wins a tie.
        // Twins count as two cards.
        if (std::ranges::count(pool, card->face, &Card::face) <= std::ssize(best)) continue;
        best = pool;
        std::erase_if(best, [&](const Card* other) { return other->face != card->face; });
        if (std::ssize(best) >= length) break;
    }
    if (std::ssize(best) > length) {
        // From the 9s of S, C, D and H with length 3, sparing Club takes S D H; without a suit to
        // spare the last is cut and S C D remains.
        const auto spared = std::ranges::find_if(
            best, [&](const Card* card) { return card->suit == removeFromSuit; });
        if (spared != best.end()) best.erase(spared);
        best.resize(length);
    }
    RemoveEach(pool, best);
    return best;
}

void FitJokerInMeld(Cards& meld, int meldLength, Cards& jokers) {
    Cards filled;
    const auto addJokers = [&](std::ptrdiff_t wanted) {
        // Twins in a set are 0 apart and ask for -1 jokers, which the clamp turns into none.
        const auto end = jokers.begin() + std::clamp(wanted, {}, std::ssize(jokers));
        filled.insert(filled.end(), jokers.begin(), end);
        jokers.erase(jokers.begin(), end);
    };
    for (size_t i = 0; i < meld.size(); ++i) {
        if (i > 0) addJokers(CardRankDifference(meld[i - 1], meld[i]) - 1);
        filled.push_back(meld[i]);
    }
    // A run 5 7 of length 4 with two jokers becomes 5, joker, 7, joker.
    addJokers(meldLength - std::ssize(filled));
    meld = std::move(filled);
}

}  // namespace orvane::rules
