// Real device processes against the real server.

#include <future>

#include "tests/boards/Boards.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

// Gives each test its own server, set to a fixed Wednesday before any device connects, so that the
// period keys are known.
class BoardDevices : public testing::Test {
protected:
    BoardDevices() { server_.SetDate(kMidweek); }

    ServerProcess server_;
};

/// Starts the app and closes the day's bonus and spin, which come before the rank rewards.
void ComeBack(Device& phone) {
    // The bonus and the spin may come in either order or not at all, hence the loop. The last half
    // second lets the menu go on to whatever follows them.
    phone.Restart();
    phone.ReachMenu();
    while (phone.HasScreen("DailyBonusUI") || phone.HasScreen("SpinWheelUI")) phone.Press("Close");
    phone.Advance(0.5);
}

TEST_F(BoardDevices, SimultaneousWinnersAllPlaceAndEachIsPaidItsRankOnce) {
    // One shared win on top of earlierWins settles the ranks: Cleo 2 + 1 = 3, Ann 1 + 1 = 2, Bob 0
    // + 1 = 1. The coins add up the prizes of three boards, so Ann is due 1,850.
    struct Player {
        std::string name;
        int earlierWins, rank, coins, legendaryCards;
        std::unique_ptr<Device> phone{};
    } players[] = {{"Ann", 1, 2, 100 + 750 + 1000, 4},
                   {"Bob", 0, 3, 75 + 500 + 750, 0},
                   {"Cleo", 2, 1, 200 + 1000 + 3000, 12}};
    const auto together = [&](const std::function<void(Player&)>& act) {
        std::vector<std::future<void>> running;
        // The async policy matters: the default one may put a task off until get(), and the
        // players would then take turns. All are started before the first is waited for, and get()
        // passes on what a thread threw.
        for (Player& player : players)
            running.push_back(std::async(std::launch::async, act, std::ref(player)));
        for (auto& run : running) run.get();
    };
    for (Player& player : players)
        player.phone = std::make_unique<Device>(DeviceOptions{.server = server_.Url()});
    together([](Player& player) {
        Device& phone = *player.phone;
        phone.ReachMenu();
        Register(phone, player.name);
        // The same count goes under all three keys, so one more win must give the same standings
        // on all three boards.
        const Json wins{{"W", std::to_string(player.earlierWins)}};
        phone.Prepare({{"LDR", {{"GD", wins}, {"GW", wins}, {"GV", wins}}}});
        StartMatch(phone);
    });
    // The same seed deals the same match, so the three end together.
    together([](Player& player) { WinMatch(*player.phone); });
    together([](Player& player) { LeaveResults(*player.phone); });
    for (const auto& board : {"daily_leaderboard/" + kToday, "leaderboard/" + kThisWeek,
                              "vip_leaderboard/" + kThisWeek}) {
        // An upload that overwrote another player's would leave a name out here.
        EXPECT_EQ(Standings(server_, board), "Cleo:3 Ann:2 Bob:1") << board;
    }
    Device& ann = *players[0].phone;
    // Without a restart she would see the ranking as her own upload left it.
    ComeBack(ann);
    ann.Press("Leaderboard");
    EXPECT_EQ(std::ranges::count(ann.Look().texts, "2."), 2);
    EXPECT_FALSE(ann.CanTap("Register"));

    // Seven days end both the day and the week, so all three boards owe a prize.
    server_.MoveDate(std::chrono::days(7));
    for (Player& player : players) {
        Device& phone = *player.phone;
        ComeBack(phone);
        // A reward that was on offer when the app died is offered again.
        phone.WaitForScreen("LeaderboardRewardPopup");
        phone.Kill();
        ComeBack(phone);
        // Read after the bonus and the spin are closed, so that whatever they give is not taken
        // for prize money.
        const int coins = phone.Coins(), cards = Held(phone, 'L');
        for (const std::string board : {"DAILY", "WEEKLY", "VIP"}) {
            // The rewards come one at a time in this order, and each must be closed before the
            // next can show.
            phone.WaitForText(board + " MATCHES Leaderboard reward for rank " +
                              std::to_string(player.rank) + '.');
            phone.Press("Close");
        }
        // One more start shows that nothing is offered again, and the totals below that each prize
        // was paid exactly once.
        ComeBack(phone);
        phone.Press("Leaderboard");
        EXPECT_FALSE(phone.HasScreen("LeaderboardRewardPopup")) << player.name;
        EXPECT_EQ(phone.Coins(), coins + player.coins) << player.name;
        EXPECT_EQ(Held(phone, 'L'), cards + player.legendaryCards) << player.name;
    }
}

TEST_F(BoardDevices, OnlyAnAdministratorOfTheServerDeletesAndOnlyOldPeriods) {
    // Today is in week 202410, so 202405 is five weeks back and 202406 four. The test finds the
    // limit between them.
    const std::string old = "singleplayer_leaderboard/202405";
    for (const std::string& path : {old, std::string("singleplayer_leaderboard/202406"),
                                    "daily_singleplayer_leaderboard/" + kToday}) {
        WriteBoard(server_, path, Json::array({Entry("z", "Zoe", 4)}));
    }
    Device phone({.server = server_.Url()});
    phone.ReachMenu();
    Register(phone, "Eve");
    // This e-mail opens the admin screen on the device alone; the server has not been told of any
    // administrator.
    phone.Prepare({{"PRF", {{"E", "admin@orvane.example"}}}});
    for (const char* button : {"Profile", "Admin", "Singleplayer", "Weekly"}) phone.Press(button);
    EXPECT_FALSE(phone.CanTap("Singleplayer"));
    // Four steps back from 202410 lead to 202406, which is still too recent to delete.
    for (int week = 0; week < 4; ++week) phone.Press("left");
    EXPECT_TRUE(phone.Shows("202406") && phone.Shows("Zoe"));
    EXPECT_FALSE(phone.CanTap("delete"));

    phone.Press("left");
    phone.Press("Daily");
    EXPECT_FALSE(phone.CanTap("delete"));
    for (const char* button : {"Weekly", "delete"}) phone.Press(button);
    // The screen moves on to the week before although the server refused, so only the standings
    // tell whether anything was deleted.
    EXPECT_TRUE(phone.Shows("202404"));
    EXPECT_EQ(Standings(server_, old), "Zoe:4");

    server_.MakeAdministrator(AccountIdOf(server_, EmailOf("Eve")));
    // "right" returns from 202404 to 202405, where the same button now takes effect.
    for (const char* button : {"right", "delete", "Close"}) phone.Press(button);
    EXPECT_EQ(Standings(server_, old), "");
    EXPECT_TRUE(phone.CanTap("Admin"));
}

}  // namespace
}  // namespace orvane::test
