/*
 * Checks that the statistics survive a round trip through their saved JSON form, in which counts
 * are text, and that malformed data is refused.
 */
#include "foundation/wallet/StatsHandler.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using Statistics = GameTest;
using Mode = GameRulesManager::GameMode;

TEST_F(Statistics, KeepTheirSavedFormAndRefuseAMalformedOne) {
    StatsHandler& stats = *StatsHandler::Instance;
    stats.AddGamePlayed(true, Mode::LAN);
    stats.AddGamePlayed(false, Mode::Custom);
    stats.AddGameWon(false, Mode::LAN);
    stats.AddEventPlayed(3);
    const Json saved = Json::parse(R"({"ST": {"S": "1", "s": "0", "M": "0", "m": "0", "P": "1",
        "p": "0", "L": "0", "l": "1", "E": {"3": {"P": "1"}}}})");
    EXPECT_EQ(stats.GetData(), saved);

    // Empties the statistics first, so that the saved form has something to restore.
    stats.SetData({}, 1);
    EXPECT_EQ(stats.Statistics().TotalPlayed(), 0);
    EXPECT_TRUE(stats.SetData(saved, 1));
    // Data with most of its keys missing is refused as a whole: the 9 must not show up in the
    // comparison below.
    EXPECT_FALSE(stats.SetData(Json::parse(R"({"ST": {"S": "9"}})"), 1));
    EXPECT_EQ(stats.GetData(), saved);
}

}  // namespace
}  // namespace orvane::test
