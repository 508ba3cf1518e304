/*
 * Plays whole matches on separate devices and checks every distinct position on the way. PlayOut
 * drives a device to the end, has ExpectEveryCardOnce count the cards of each new position and
 * returns the positions in order. The tests then judge the last one, or compare the lists of two
 * devices with the same seed.
 */
#include <gmock/gmock.h>

#include <map>

#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

struct Setting {
    std::string mode, seating;
    int seed;
};

void ExpectEveryCardOnce(const Json& match, bool jokers) {
    std::map<std::string, int> copies;
    for (const Json& place : {match["deck"], match["pile"]}) {
        for (const Json& name : place) ++copies[name];
    }
    for (const Json& hand : match["hands"]) {
        for (const Json& name : hand) ++copies[name];
    }
    // Two packs give 52 names twice; with jokers come four names ending in X, once each. That is
    // 104 cards, or 108 with jokers.
    ASSERT_EQ(copies.size(), jokers ? 56u : 52u) << match;
    for (const auto& [name, count] : copies) {
        ASSERT_EQ(count, name.ends_with('X') ? 1 : 2) << name << " in " << match;
    }
}

/// Plays a match to its results and gives every position that it went through.
std::vector<Json> PlayOut(Device& device, const Setting& setting) {
    const bool jokers = setting.mode == "Jokers";
    device.ReachMenu();
    StartMatch(device, setting.mode, setting.seating);
    std::vector<Json> positions;
    const auto isOver = [&] {
        const Json match = device.State()["match"];
        // An empty hand at seat 0 ends the run and is not recorded, so the last position returned
        // still holds cards.
        if (match["hands"][0].empty()) return true;
        if (positions.empty() || match != positions.back()) {
            ExpectEveryCardOnce(match, jokers);
            positions.push_back(match);
        }
        // A failed ASSERT leaves only the function it stands in, so the run has to be stopped
        // here.
        return testing::Test::HasFailure();
    };
    // Bots alone can circle for ever, so the match is bounded.
    PlayUntil({&device}, isOver, 900, jokers);
    return positions;
}

class Playout : public testing::TestWithParam<Setting> {};

TEST_P(Playout, KeepsEveryCardAndEndsWithTheRightWinner) {
    const Setting setting = GetParam();
    Device device({.seed = setting.seed});
    const Json last = PlayOut(device, setting).back();

    EXPECT_EQ(last["hands"].size(), setting.seating == "Players2" ? 2u : 4u);
    const int winner = last["active"];
    // The winner's last hand is arranged anew, and a score of 0 confirms the win independently of
    // the results screen.
    const Json melds = device.Do({{"do", "arrange"},
                                  {"cards", last["hands"][winner]},
                                  {"jokers", setting.mode == "Jokers"}});
    EXPECT_EQ(melds["score"], 0);
    // Seat 2 is the player's partner only in Team2v2; with Players4 the same winner means a loss.
    const bool won = winner == 0 || (winner == 2 && setting.seating == "Team2v2");
    device.WaitForScreen("GameOverUI");
    device.WaitForText(won ? "YOU WIN!" : "YOU LOSE!");
}

INSTANTIATE_TEST_SUITE_P(
    Each, Playout,
    testing::Values(Setting{"Classic", "Players2", 1}, Setting{"Classic", "Players4", 2},
                    Setting{"Classic", "Team2v2", 3}, Setting{"Jokers", "Players2", 4},
                    Setting{"Jokers", "Players4", 5}, Setting{"Jokers", "Team2v2", 6}),
    [](const auto& test) { return test.param.mode + test.param.seating; });

TEST(Playouts, ASeedAlwaysGivesTheSameMatch) {
    const Setting setting{"Jokers", "Players2", 9};
    // The second screen has another size, which must not influence the deal or the moves.
    Device first({.seed = setting.seed}), second({.seed = setting.seed, .size = "540x1200"});
    const std::vector<Json> positions = PlayOut(first, setting);
    EXPECT_EQ(positions, PlayOut(second, setting));
    // Pinned, because devices of different versions must deal and play alike.
    EXPECT_EQ(positions.back()["hands"][1].dump(),
              R"(["S2","S8","CX","HX","D10","S10","H10","H10","S6","HJ"])");
}

}  // namespace
}  // namespace orvane::test
