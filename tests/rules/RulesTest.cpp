/*
 * Runs the card rules on hands written as card names and compares the resulting melds as text.
 * `Hand` turns names into cards of the reference deck, and `Names` and `Layout` turn cards back
 * into names, so a failure can be read as it is printed. The first tests pin exact answers, down
 * to which of several equal choices is taken, since the order of cards and suits decides them. The
 * last one plays out shuffled decks and checks only what must hold for any hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "match/rules/Arrangement.h"
#include "match/rules/Bot.h"
#include "match/rules/Melds.h"
#include "match/rules/Points.h"

namespace orvane::rules {
namespace {

constexpr bool kJokers = true, kClassic = false;

Cards Hand(const std::string& names) {
    Cards cards;
    std::istringstream words(names);
    for (std::string name; words >> name;) cards.push_back(FindCard(ReferenceDeck(), name));
    return cards;
}

std::string Names(const Cards& cards) {
    std::string names;
    for (const Card* card : cards) names += (names.empty() ? "" : " ") + card->name;
    return names;
}

// The parts stand in a fixed order: four, sequence, three, leftovers. A text that ends in a bar
// has no leftovers.
std::string Layout(const Arrangement& melds) {
    return Names(melds.four) + "|" + Names(melds.sequence) + "|" + Names(melds.three) + "|" +
           Names(melds.left);
}

TEST(Rules, TheDeckIsTwoPacksAndFourJokersInAFixedOrder) {
    const Cards& deck = ReferenceDeck();
    ASSERT_EQ(deck.size(), 108u);
    // A pack runs from ace to king suit by suit, spades first, so index 8 is S9 and index 13 is
    // CA.
    EXPECT_EQ(Names({deck.begin() + 8, deck.begin() + 15}), "S9 S10 SJ SQ SK CA C2");
    EXPECT_EQ(Names({deck.begin(), deck.begin() + 52}), Names({deck.begin() + 52, deck.end() - 4}));
    // Index 103 is the last card of the second pack, and the four jokers follow it. The random
    // test below leaves jokers out by cutting off these four.
    EXPECT_EQ(Names({deck.end() - 5, deck.end()}), "HK SX CX DX HX");
}

TEST(Rules, TheSearchArrangesHands) {
    // The score counts the cards missing from melds of 4, 3 and 3. "S2 S3|C7 C8|D7 H7" lacks 2, 1
    // and 1, which makes 4, and an empty hand lacks all 10. At 0 the hand is complete, even if an
    // eleventh card is left over.
    const struct {
        bool jokers;
        const char *hand, *layout;
        int score;
    } cases[] = {
        {kJokers, "DA DK DQ DJ CQ CQ HQ DJ SX D9", "DJ DQ DK DA|D9 SX DJ|CQ CQ HQ|", 0},
        {kJokers, "C2 D2 H2 SA S2 SX S4 D3 D4 D5", "SA S2 SX S4|D3 D4 D5|C2 D2 H2|", 0},
        {kJokers, "C2 D2 H2 SX SX SX SX D3 D4 D5", "C2 D2 H2 SX|D3 D4 D5|SX SX SX|", 0},
        {kJokers, "CJ CQ SX D6 D7 D8 S8 H8 C8 SX C7", "CJ CQ SX SX|D6 D7 D8|S8 C8 H8|C7", 0},
        {kJokers, "D9 DJ DK H7 H8 H9 S7 C7 D7 S7 SX", "S7 S7 C7 D7|H7 H8 H9|D9 SX DJ|DK", 0},
        {kClassic, "SA S2 S3 C9 C10 CJ CQ D4 H4 S4", "C9 C10 CJ CQ|SA S2 S3|S4 D4 H4|", 0},
        {kClassic, "SQ SK SA C9 C10 CJ CQ D4 H4 S4", "C9 C10 CJ CQ|SQ SK SA|S4 D4 H4|", 0},
        // No run turns the corner.
        {kClassic, "SK SA S2 S3 H5 H6 H7 C9 D9 S9", "SA S2 S3|H5 H6 H7|S9 C9 D9|SK", 1},
        // These two could win, but the search misses that, and its verdict is the rule.
        {kClassic, "C3 C4 C5 S5 S6 S7 S8 S9 D5 H5", "S5 S6 S7 S8|C3 C4 C5|D5 H5|S9", 1},
        {kJokers, "S2 S3 S5 C7 C9 H9 D9 S9 SX SX", "S2 S3 SX S5|C7 C9|S9 D9 H9|SX", 1},
        // Of equally good orders the first stays.
        {kClassic, "S2 S3 C7 C8 D7 H7 D9 H4 HQ SK", "S2 S3|C7 C8|D7 H7|SK D9 H4 HQ", 4},
        {kClassic, "", "|||", 10},
    };
    for (const auto& [jokers, hand, layout, score] : cases) {
        const Arrangement melds = SortCards(Hand(hand), jokers, false);
        EXPECT_EQ(Layout(melds), layout) << hand;
        EXPECT_EQ(melds.score, score) << hand;
    }
}

// The last argument only changes the order of the leftovers: DK H4 HK becomes DK HK H4, with the
// pair in front. The melds are the same either way.
TEST(Rules, SortedLeftoversBeginWithTheirBestGroup) {
    const Cards hand = Hand("S2 S5 S6 S7 S8 C9 D9 H4 HK DK");
    EXPECT_EQ(Layout(SortCards(hand, kClassic, false)), "S5 S6 S7 S8|S2|C9 D9|DK H4 HK");
    EXPECT_EQ(Layout(SortCards(hand, kClassic, true)), "S5 S6 S7 S8|S2|C9 D9|DK HK H4");
}

TEST(Rules, RunsAndSetsBreakTiesInAFixedWay) {
    const auto run = [](const char* names) {
        Cards pool = Hand(names);
        // Kept in a variable because C++ does not fix which operand of + is evaluated first. In a
        // single expression the pool might be printed before the cards are taken from it.
        const std::string taken = Names(PopSequence(pool, 3));
        return taken + "|" + Names(pool);
    };
    EXPECT_EQ(run("S2 S4 S5"), "S4 S5|S2");
    EXPECT_EQ(run("SA SQ SK"), "SQ SK SA|");
    EXPECT_EQ(run("SA S2 SK"), "SA S2|SK");
    // No two cards are neighbours, but queen and ace fit into a run of three with the king
    // missing, while S6 fits with neither.
    EXPECT_EQ(run("SA S6 SQ"), "SQ SA|S6");

    const auto set = [](const char* names, std::optional<Suit> spared) {
        Cards pool = Hand(names);
        const std::string taken = Names(PopSet(pool, 3, spared));
        return taken + "|" + Names(pool);
    };
    // With four sevens on hand the club is left for another meld. Without a spared suit the first
    // three in the deck's order are taken.
    EXPECT_EQ(set("S7 C7 D7 H7", Suit::Club), "S7 D7 H7|C7");
    EXPECT_EQ(set("S7 C7 D7 H7", {}), "S7 C7 D7|H7");
    EXPECT_EQ(set("S2 S5 C5 D9 H9", {}), "S5 C5|S2 D9 H9");
}

TEST(Rules, PointsAndTheBotsChoices) {
    EXPECT_EQ(HandPoints(Hand("SA S2 S3 C9 C10 CJ CQ D4 H4 S4")), 278);

    const std::string hand = "S2 S3 S4 S5 H5 H6 C9 D9 HK SK";
    // H7 completes H5 H6, DQ goes with nothing in the hand, and an empty pile, passed as null, is
    // never wanted.
    EXPECT_TRUE(WantsPileCard(Hand(hand), Hand("H7")[0], kClassic));
    EXPECT_FALSE(WantsPileCard(Hand(hand), Hand("DQ")[0], kClassic));
    EXPECT_FALSE(WantsPileCard(Hand(hand), nullptr, kClassic));
    // With H7 there are two runs, a pair of nines and a pair of kings, eleven cards in all. One
    // pair has to be broken, and it is the nines.
    EXPECT_EQ(ChooseDiscard(Hand(hand + " H7"), kClassic)->name, "D9");
}

/// Whether the meld's natural cards fit into a set, or into some run of its length.
bool IsLegalMeld(Cards meld) {
    // Measured before the jokers are removed, since they fill places in the run.
    const int length = static_cast<int>(meld.size());
    std::erase_if(meld, [](const Card* card) { return card->IsJoker(); });
    const auto all = [&](auto test) { return std::ranges::all_of(meld, test); };
    // If the meld was all jokers nothing is left, and the test passes without ever looking at
    // `meld[0]`.
    if (all([&](const Card* card) { return card->face == meld[0]->face; })) return true;
    // Tries every window from ace low to ace high. For three cards the last one is 12 to 14, queen
    // to ace. The ace counts as 1 only in the first window, so king, ace, two fits nowhere.
    for (int low = 1; low + length - 1 <= 14; ++low) {
        const auto fits = [&](const Card* card) {
            const int face = card->face == Card::kAce && low > 1 ? 14 : card->face;
            // The count refuses a run holding the same card from both packs, which would fit the
            // window twice.
            return card->suit == meld[0]->suit && face >= low && face < low + length &&
                   std::ranges::count(meld, card->face, &Card::face) == 1;
        };
        if (all(fits)) return true;
    }
    return false;
}

TEST(Rules, ImprovingRandomHandsKeepsEveryCardAndWinsOnlyWithLegalMelds) {
    std::mt19937 random(1);
    int wins = 0;
    for (int deal = 0; deal < 60; ++deal) {
        const bool jokers = deal % 2;
        // Even deals play without jokers by leaving out the last four cards, odd ones with the
        // whole deck.
        Cards deck(ReferenceDeck().begin(), ReferenceDeck().end() - (jokers ? 0 : 4));
        std::ranges::shuffle(deck, random);
        Cards hand(deck.begin(), deck.begin() + kHandSize);
        // Each round draws one card, arranges the hand, and discards one unless the hand has won.
        for (size_t next = kHandSize; next < deck.size(); ++next) {
            hand.push_back(deck[next]);
            const Arrangement melds = SortCards(hand, jokers, true);
            ASSERT_TRUE(std::ranges::is_permutation(melds.Joined(), hand)) << Names(hand);
            // Every card must turn up in the arrangement, and one more than a full hand can't all
            // go into melds, so something is always left over.
            ASSERT_FALSE(melds.left.empty()) << Names(hand);
            if (melds.score == 0) {
                ++wins;
                EXPECT_TRUE(IsLegalMeld(melds.four) && IsLegalMeld(melds.sequence) &&
                            IsLegalMeld(melds.three))
                    << Layout(melds);
                break;
            }
            // Erases by pointer, so the twin from the other pack stays only because it is another
            // object.
            std::erase(hand, ChooseDiscard(hand, jokers));
        }
    }
    // Without enough wins the check for legal melds would hardly have been put to use.
    EXPECT_GT(wins, 40);
}

}  // namespace
}  // namespace orvane::rules
