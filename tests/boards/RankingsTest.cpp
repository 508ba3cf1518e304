// One device, whose calendar and network the test controls, against the real server.

#include "foundation/backend/ServerHandler.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "platform/device/Network.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/map/MapLocation.h"
#include "tests/boards/Boards.h"
#include "tests/fixtures/CloudTest.h"
#include "tests/items/Holdings.h"

namespace orvane::test {
namespace {

// Runs the game against a real server whose boards hold three entries, so a test can fill one with
// three rows. The server's date stays on Wednesday throughout, while NoonOn moves the game's
// calendar alone.
class Rankings : public CloudTest {
protected:
    void SetUp() override {
        // The date and the configuration must be in place before the game starts and asks for
        // them.
        server_.SetDate(kMidweek);
        server_.Configure({{"MaxLeaderboardPlayers", 3}});
        CloudTest::SetUp();
        LaunchGame();
    }

    static CloudLeaderboardHandler& Boards() { return *CloudLeaderboardHandler::Instance; }
    static std::string Me() { return ServerHandler::Instance->UserId().toStdString(); }
    static void NoonOn(const QString& day) {
        ServerDataTimeHandler::Instance->ReadDateHeader(day + " Mar 2024 12:00:00 GMT");
    }
    std::string Daily(const std::string& day = kToday) {
        return Standings(server_, "daily_leaderboard/" + day);
    }
    void Win(int group = 0) {
        // Advancing a little gives the game time to send the win before a test looks at the
        // server.
        Boards().AddWin(group, 1);
        Advance(0.1);
    }
    void CheckForPrize() {
        Boards().CheckForPrize();
        Advance(0.6);
    }
    void StopServer() {
        server_.Kill();
        // Waits until the game itself has noticed, or the next step might still count on the
        // connection.
        WaitUntil([] { return !Network::IsReachable(); });
    }
    void StartServer() {
        server_.Restart();
        WaitUntil(Network::IsReachable, 60);
    }
};

TEST_F(Rankings, AGuestSeesTheBoardsAndCountsOnlyAfterRegistering) {
    // The name must appear with its markup as plain text, and the entry that is no object must not
    // spoil the list.
    WriteBoard(server_, "vip_private_leaderboard/" + kThisWeek, {Entry("a", "<b>Zoe", 9), "junk"});
    Win();
    EXPECT_EQ(Save()["LDR"]["GD"]["W"], "0");
    // At 12:01 on Wednesday, 4 days, 11 hours and 59 minutes remain. The last digit is left out so
    // that passing minutes do no harm.
    EXPECT_TRUE(Shows("4:11:5"));

    Press("Leaderboard");
    EXPECT_TRUE(Shows("No players yet."));
    EXPECT_TRUE(Shows("ENDS IN 11:5"));
    for (const char* tab : {"Map", "Vip"}) Press(tab);
    for (const char* text : {"<b>Zoe", "3,000", "ENDS IN 4:11:5"}) EXPECT_TRUE(Shows(text)) << text;
    Press("Events");
    EXPECT_THAT(EventsFrom(*this, "LeaderboardShown_"),
                testing::ElementsAre("LeaderboardShown_Daily", "LeaderboardShown_DailyMap",
                                     "LeaderboardShown_VipMap", "LeaderboardShown_VipEvents"));
    Press("Register");
    EXPECT_TRUE(HasScreen("RegistrationUI"));
    CloseAllScreens(*this);

    Register(*this, "Ann");
    MapLocation().AddWin();
    for (const char* button : {"Events", "Enter", "Join"}) Press(button, 0);
    EXPECT_EQ(Standings(server_, "private_leaderboard/" + kThisWeek), "Ann:1");
    EXPECT_EQ(Standings(server_, "daily_singleplayer_leaderboard/" + kToday), "Ann:0");
    // The win made as a guest is not handed in after registering either.
    EXPECT_EQ(Daily(), "");
}

TEST_F(Rankings, AFullBoardAdmitsOnlyABetterCountAndSaysNothingOfTheNextDay) {
    Register(*this, "Ann");
    WriteBoard(server_, "daily_leaderboard/" + kToday,
               {Entry("a", "A", 9), Entry("b", "B", 3), Entry("c", "C", 2)});
    // Her weekly entry on the server is ahead of her device, so the first win, a count of 1, makes
    // the device adopt 7.
    WriteBoard(server_, "leaderboard/" + kThisWeek, Json::array({Entry(Me(), "Ann", 7)}));
    Win();
    EXPECT_EQ(Save()["LDR"]["GW"]["W"], "7");
    Win();
    // Two wins only equal C's, and an equal goes below, which is off a board of three. The third
    // equals B, so she takes the place after B and C drops out.
    EXPECT_EQ(Daily(), "A:9 B:3 C:2");
    Win();
    EXPECT_EQ(Daily(), "A:9 B:3 Ann:3");

    NoonOn("Thu, 07");
    CheckForPrize();
    EXPECT_TRUE(Shows("DAILY MATCHES Leaderboard reward for rank 3."));
    Win();
    // The new day's board starts from her first win there.
    EXPECT_EQ(Daily("20240307"), "Ann:1");
}

TEST_F(Rankings, FailedReadsAnswerOnceAndLoseNoRewardEvenWhenAnotherPeriodEnds) {
    Register(*this, "Ann");
    Win();
    NoonOn("Thu, 07");
    // She wins on Wednesday and Thursday without a check for prizes in between, so by Friday two
    // rewards are owed.
    Win();
    const int coins = Coins();

    StopServer();
    NoonOn("Fri, 08");
    CheckForPrize();
    int answers = 0;
    // A failure counts 1 and a ranking 10, so a total of 1 means exactly one answer, and that a
    // failure.
    Boards().FetchLeaderboardPlayers(LeaderboardType::Daily,
                                     [&](const auto& ranking) { answers += ranking ? 10 : 1; });
    Press("Leaderboard");
    EXPECT_TRUE(Shows("NO INTERNET"));
    Press("Yes");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(HasScreen("LeaderboardRewardPopup"));

    // Reads the section back from its own saved form, as a load would: the rewards owed must
    // survive that too.
    Boards().SetLeaderboardData(Boards().GetLeaderboardData(), 1);
    StartServer();
    // Two checks in a row must not put the same reward on screen twice.
    Boards().CheckForPrize();
    CheckForPrize();
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(std::ranges::count(Look().screens, "LeaderboardRewardPopup"), 1);
        Press("Close");
    }
    CheckForPrize();
    EXPECT_FALSE(HasScreen("LeaderboardRewardPopup"));
    // First place pays 200 on each of the two days, and "=" below is again the value of a board
    // that owes nothing.
    EXPECT_EQ(Coins(), coins + 2 * 200);
    EXPECT_EQ(Save()["LDR"]["GD"]["L"], "=");
}

TEST_F(Rankings, ARewardIsPaidOnceWhateverBecomesOfItsPopupOrTheClock) {
    Register(*this, "Ann");
    Win();
    const int coins = Coins();
    NoonOn("Thu, 07");
    CheckForPrize();
    ASSERT_TRUE(HasScreen("LeaderboardRewardPopup"));
    // Pausing pays the reward while its popup is still open, and closing the popup afterwards must
    // not pay again.
    for (const char* command : {"pause", "resume"}) Do({{"do", command}});
    EXPECT_EQ(Coins(), coins + 200);
    Press("Close");

    // The clock goes back to the day already paid for and forward again. Further wins on either
    // day bring no second reward.
    for (const char* day : {"Wed, 06", "Thu, 07"}) {
        NoonOn(day);
        Win();
        CheckForPrize();
        EXPECT_FALSE(HasScreen("LeaderboardRewardPopup")) << day;
    }
    EXPECT_EQ(Coins(), coins + 200);
}

}  // namespace
}  // namespace orvane::test
