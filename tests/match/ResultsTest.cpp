/*
 * Checks what a match leaves behind: cash, coins, experience, levels and the next deal. Most tests
 * open the results screen directly through Finish, with chosen points and an emptied wallet, and
 * read the profile and wallet after a given time. The later ones play real matches, because they
 * depend on what happens before and after that screen.
 */
#include "foundation/wallet/Global.h"
#include "match/flow/GameRulesManager.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "match/ui/GameOverUI.h"
#include "profile/ProfileHandler.h"
#include "progression/items/InventoryHandler.h"
#include "tests/match/MatchTest.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

using testing::AllOf, testing::Contains, testing::Ge, testing::Le;

class Results : public MatchTest {
protected:
    static ProfileInfo& Profile() { return ProfileHandler::Instance->Profile; }

    /// Shows the results of a match in place of any earlier ones, and lets them count.
    void Finish(bool isWin, int points, double seconds = 1.5) {
        DestroyImmediate(GameOverUI::Instance);
        // Emptied each time, so the sums read afterwards come from this match alone.
        Global::Cash = Global::Coins = 0;
        GameOverUI::ShowUI()->SetData(isWin, points);
        Advance(seconds);
    }
};

TEST_F(Results, AWinPaysDoubleAndALossOnlyExperience) {
    // Cash varies from match to match and is only bounded, at about twice the points: 278 points
    // pay 500 to 610. Coins are exact, and a loss pays neither.
    const struct {
        bool isWin;
        int points, leastCash, mostCash, coins;
    } cases[] = {{true, 278, 500, 610, 20}, {true, 15, 26, 32, 2}, {false, 92, 0, 0, 0}};
    for (const auto& [isWin, points, leastCash, mostCash, coins] : cases) {
        Profile().exp = 0;
        Finish(isWin, points);
        EXPECT_THAT(Global::Cash, AllOf(Ge(leastCash), Le(mostCash)));
        EXPECT_EQ(Global::Coins, coins);
        EXPECT_EQ(Profile().exp, points);
        EXPECT_THAT(Look().texts, Contains(std::to_string(Global::Cash)));
        EXPECT_EQ(Shows("WATCH AD TO GET SOME EARNINGS"), !isWin);
        CollectRewards(*this);
    }
}

TEST_F(Results, ALevelIsGainedOnceWhenItsTargetIsPassed) {
    // 908 + 92 is exactly the target of 1,000, which must not yet raise the level.
    Profile().exp = 908;
    Finish(false, 92);
    EXPECT_EQ(Profile().level, 1);
    EXPECT_THAT(Look().texts, Contains("XP. 1,000 of 1,000"));
    EXPECT_FALSE(Shows("leveled up"));

    // From 1,000 this makes 3,178. Level 1 takes 1,000 and level 2 takes 2,000, which leaves 178
    // at level 3.
    Finish(false, 2178, 0.4);
    EXPECT_FALSE(CanTap("Home"));
    // The levels are announced one after another, although the profile already holds the final
    // one.
    WaitForText("leveled up - 2");
    EXPECT_EQ(Profile().level, 3);
    EXPECT_EQ(Profile().exp, 178);
    CollectRewards(*this);
    EXPECT_THAT(Look().texts, AllOf(Contains("Lv. 3"), Contains("XP. 178 of 3,000")));
}

TEST_F(Results, EachLevelIsPaidAtOnceAndOnlyOnceWhateverTheAnimationDoes) {
    int cards = 0;
    // The shorter time catches the screen in mid-animation, the longer one after it.
    for (const double seconds : {0.2, 1.5}) {
        Profile().level = 1;
        Profile().exp = 0;
        // 3,100 points pay for 1,000 and 2,000, so two levels and two cards are gained and 100
        // points remain.
        Finish(false, 3100, seconds);
        cards += 2;
        EXPECT_EQ(InventoryHandler::Instance->GetItemCount('L'), cards);
        Do({{"do", "pause"}});
        EXPECT_EQ(InventoryHandler::Instance->GetItemCount('L'), cards);
        Do({{"do", "resume"}});
        CollectRewards(*this);
        EXPECT_EQ(InventoryHandler::Instance->GetItemCount('L'), cards);
        EXPECT_TRUE(Shows("XP. 100 of 3,000"));
        EXPECT_TRUE(CanTap("Home"));
    }
}

TEST_F(Results, AWatchedVideoPaysFiveTimesTheMatchOrAConsolation) {
    const auto watch = [this] {
        Press("FreeReward");
        Advance(5);
        Press("CloseAd");
    };
    Finish(true, 278);
    CollectRewards(*this);
    const int doubled = Global::Cash;
    watch();
    // The collected cash is twice the match's. Half of it is the single amount, and the video adds
    // five more of those to the two: seven in all. Coins follow suit, from 20 to 70.
    EXPECT_EQ(Global::Cash, doubled / 2 * 7);
    EXPECT_EQ(Global::Coins, 70);

    Finish(false, 92);
    watch();
    EXPECT_THAT(Global::Cash, AllOf(Ge(200), Le(390)));
    EXPECT_THAT(Global::Coins, AllOf(Ge(10), Le(24)));
}

TEST_F(Results, PlayingAgainKeepsTheBotsAndPassesTheDeal) {
    StartMatch(*this, "Jokers", "Team2v2");
    const auto table = GamePlayProfileHandler::Profiles;
    EXPECT_THAT(table[3]->name.toStdString(), testing::MatchesRegex("Bot[1-9][0-9]"));
    EXPECT_TRUE(Shows(table[3]->name.toStdString()));
    FinishMatch({this}, GameController::kPartnerSeat);
    CollectRewards(*this);
    EXPECT_TRUE(Shows("YOU WIN!") && Shows("VS"));

    Press("PlayAgain");
    WaitForDeal({this});
    EXPECT_EQ(GameController::DealerIndex, 1);
    // The first entry is the player's own and is left out; the others must be the same bots in the
    // same seats.
    EXPECT_EQ(GamePlayProfileHandler::Profiles.mid(1), table.mid(1));
    LoseMatch(*this);
    LeaveResults(*this);
    EXPECT_TRUE(GamePlayProfileHandler::Profiles.isEmpty());
}

TEST_F(Results, AMatchThatEndsBehindThePauseScreenLeavesTheClockRunning) {
    StartMatch(*this);
    Do({{"do", "rig"}, {"seat", 1}});
    WaitForText("YOU LOSE!");
    // Pressed after the match is decided but before its results appear, so the pause screen is
    // open when they come.
    Press("Pause");
    WaitForScreen("GameOverUI");
    LeaveResults(*this);
    // A second match can be started only if time runs again, since dealing needs it.
    StartMatch(*this);
}

TEST(FirstMatch, FromTheFirstLaunchToEarningsThatSurviveAKill) {
    Device device;
    device.WaitForText("LEARN?");
    device.Advance(0.5);
    device.Press("Yes");
    device.WaitForScreen("RulesUI");
    device.Press("Close");
    const int cashBefore = device.Cash();
    device.Prepare({{"PRF", {{"X", "900"}}}});

    StartMatch(device);
    WinMatch(device);
    LeaveResults(device);
    EXPECT_THAT(device.State()["events"], Contains("Single_Classic_Players2_Default_Won"));
    const Json save = device.Save();
    EXPECT_GT(device.Cash(), cashBefore);
    EXPECT_EQ(save["PRF"]["L"], "2");

    // A kill leaves no chance to save on the way out, so the earnings must already be stored.
    device.Kill();
    device.Restart();
    device.ReachMenu();
    EXPECT_EQ(device.Save()["GCR"], save["GCR"]);
    EXPECT_EQ(device.Save()["PRF"], save["PRF"]);
}

}  // namespace
}  // namespace orvane::test
