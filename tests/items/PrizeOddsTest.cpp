/*
 * Pins the odds of the prize draws, which turn a value from 0 to 1 into a wheel segment or a
 * prize. Instead of drawing at random, the tests feed a thousand evenly spaced values and count
 * the outcomes as text, so each count is a share in thousandths and each table adds up to 1000.
 * The last test looks at values on the thresholds themselves.
 */
#include <gmock/gmock.h>

#include <map>

#include "progression/rewards/PrizeOdds.h"

namespace orvane {
namespace {

using Odds = std::map<std::string, int>;

/// How many of a thousand evenly spread values give each outcome.
Odds PerThousand(const std::function<std::string(double)>& outcome) {
    Odds odds;
    // The values are midpoints, from 0.0005 to 0.9995, so none sits on a threshold of whole
    // thousandths, where rounding could move a count by one.
    for (int i = 0; i < 1000; ++i) ++odds[outcome((i + 0.5) / 1000)];
    return odds;
}

std::string Describe(const PrizeDraw& draw) {
    if (draw.kind == PrizeKind::Currency) {
        return Global::GetName(draw.money.currency).toStdString() + " " +
               std::to_string(draw.money.amount);
    }
    // Indexed by the number of the PrizeKind, so the order must follow that enum; currency has
    // returned above.
    constexpr std::array kKinds{"", "message", "avatar", "back", "emoticon", "drop", "item"};
    return kKinds[static_cast<int>(draw.kind)] +
           (" " + RarityName(draw.rarity).left(1)).toStdString();
}

Odds ScratchOdds(int grade) {
    return PerThousand([grade](double value) { return Describe(DrawScratchPrize(grade, value)); });
}

// clang-format off
TEST(PrizeOdds, Wheel) {
    EXPECT_EQ(PerThousand([](double value) { return std::to_string(DrawWheelSegment(value)); }),
              (Odds{{"0", 150}, {"1", 40}, {"2", 100}, {"3", 250},
                    {"4", 30}, {"5", 200}, {"6", 30}, {"7", 200}}));
}

TEST(PrizeOdds, MatchWinner) {
    EXPECT_EQ(PerThousand([](double value) { return Describe(DrawWinnerPrize(value)); }),
              (Odds{{"drop C", 600}, {"drop R", 100},
                    {"message C", 90}, {"message R", 10},
                    {"avatar C", 90}, {"avatar R", 10},
                    {"back C", 45}, {"back R", 5},
                    {"emoticon C", 48}, {"emoticon R", 2}}));
}

TEST(PrizeOdds, ScratchCards) {
    // Grade 0 is the silver card. Its cash adds up to 300 and its messages to 300, the bands from
    // which the scratch card tests pick their seeds.
    EXPECT_EQ(ScratchOdds(0),
              (Odds{{"Cash 2000", 30}, {"Cash 1000", 60}, {"Cash 500", 90}, {"Cash 300", 120},
                    {"message C", 200}, {"message R", 90}, {"message L", 10},
                    {"avatar C", 200}, {"avatar R", 90}, {"avatar L", 10},
                    {"back C", 30}, {"back R", 15}, {"back L", 5},
                    {"emoticon C", 20}, {"emoticon R", 9}, {"emoticon L", 1},
                    {"item C", 10}, {"item R", 9}, {"item L", 1}}));
    EXPECT_EQ(ScratchOdds(1),
              (Odds{{"Coins 2500", 10}, {"Coins 500", 20}, {"Coins 400", 30}, {"Coins 250", 40},
                    {"Cash 10000", 10}, {"Cash 5000", 20}, {"Cash 2500", 30}, {"Cash 1500", 40},
                    {"message C", 50}, {"message R", 120}, {"message L", 30},
                    {"avatar C", 50}, {"avatar R", 120}, {"avatar L", 30},
                    {"back C", 50}, {"back R", 120}, {"back L", 30},
                    {"emoticon C", 30}, {"emoticon R", 50}, {"emoticon L", 20},
                    {"item C", 30}, {"item R", 50}, {"item L", 20}}));
    EXPECT_EQ(ScratchOdds(2),
              (Odds{{"message L", 300}, {"avatar L", 300}, {"back L", 200}, {"emoticon L", 200}}));
}
// clang-format on

TEST(PrizeOdds, AValueOnAThresholdFallsToTheLowerBand) {
    // 0.97 still belongs to segment 6, and segment 3 holds the lowest quarter with both of its
    // ends.
    EXPECT_EQ(DrawWheelSegment(0.97), 6);
    EXPECT_EQ(DrawWheelSegment(0.25), 3);
    EXPECT_EQ(DrawWheelSegment(0), 3);
    // Exactly 0 gives a classified emoticon, which the thousand midpoints never reach for this
    // grade.
    EXPECT_EQ(Describe(DrawScratchPrize(2, 0)), "emoticon C");
    // Rounding leaves the top value a hair above the cash share, and silver has no coins.
    EXPECT_EQ(Describe(DrawScratchPrize(0, 1)), "Cash 2000");
}

}  // namespace
}  // namespace orvane
