/*
 * Looks up what a rank earns in a table of rank bands, with one column per period, so the matches,
 * events and map boards of a period pay alike.
 */
#include "profile/leaderboards/RankRewards.h"

#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/items/InventoryHandler.h"

namespace orvane {
namespace {

struct RankPrize {
    int legendary, golden, silver, coins;
};

struct RankBand {
    // Inclusive. The bands must stay in ascending order for the binary search, and the INT_MAX row
    // guarantees that it finds one.
    int lastRank;
    /// By BoardPeriod.
    RankPrize prizes[3];
};

// clang-format off
constexpr RankBand kRankBands[] = {
    {1,       {{2, 0, 2, 200}, {5, 5, 5, 1000}, {5, 5, 5, 3000}}},
    {2,       {{1, 0, 1, 100}, {0, 5, 5,  750}, {3, 3, 3, 1000}}},
    {3,       {{0, 1, 0,  75}, {0, 2, 2,  500}, {0, 2, 2,  750}}},
    {10,      {{0, 0, 1,  50}, {0, 0, 1,  300}, {0, 1, 1,  500}}},
    {25,      {{0, 0, 0,  25}, {0, 0, 0,  100}, {0, 0, 1,  300}}},
    {INT_MAX, {{0, 0, 0,  20}, {0, 0, 0,   50}, {0, 0, 0,  100}}},
};
// clang-format on

}  // namespace

ChallengeRewards RankReward(int rank, LeaderboardType leaderboard) {
    if (rank < 1 || rank > CloudLeaderboardHandler::MaxPlayers) return {};
    // Finds the first band whose lastRank is not below the rank: rank 7 lands in the band up to
    // 10, which pays one silver card and 50 coins on a daily board.
    const RankBand* band = std::ranges::lower_bound(kRankBands, rank, {}, &RankBand::lastRank);
    const RankPrize& prize = band->prizes[static_cast<int>(BoardInfoOf(leaderboard).period)];
    QList<ScratchCard> cards{{InventoryHandler::C_LegendaryScratch, prize.legendary},
                             {InventoryHandler::C_GoldenScratch, prize.golden},
                             {InventoryHandler::C_SilverScratch, prize.silver}};
    // Dropping empty stacks keeps rows with an amount of 0 off the reward display.
    cards.removeIf([](const ScratchCard& card) { return card.Amount == 0; });
    return {.ScratchCards = cards, .Coins = prize.coins};
}

}  // namespace orvane
