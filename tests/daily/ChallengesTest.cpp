/*
 * Plays challenges through the game's own buttons and checks what joining, winning, losing and
 * collecting do to the wallet, the inventory, the statistics and the save. A test either joins a
 * challenge on the screen or loads one half played from JoinedChallenge, then plays until a last
 * win or loss closes it. The test that restarts the app runs on a Device of its own, and the last
 * two tests question EventsHandler directly.
 */
#include "foundation/wallet/StatsHandler.h"
#include "progression/events/EventsHandler.h"
#include "progression/items/InventoryHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using testing::Contains;

// Builds a save with one challenge under way, wins before losses: (4, 9, 2) lists challenge 4 with
// nine wins and two losses.
Json JoinedChallenge(int id, int wins, int loses) {
    Json entry;
    entry[std::to_string(id)] = json::Decimals({wins, loses});
    return {{"EVT", {{"ET", {{"F", "0"}, {"C", Json::array({entry})}}}}}};
}

void StartChallengeMatch(Driver& device) {
    device.Press("Play");
    ChooseMatch(device);
    WaitForDeal({&device});
}

class Challenges : public GameTest {
protected:
    void Enter(int row) {
        Press("Events");
        Press("Enter", row);
    }

    /// Plays from the challenge's screen and back to it, with the match counted.
    void PlayMatch(bool win) {
        StartChallengeMatch(*this);
        FinishMatch({this}, win ? 0 : 1);
        CollectRewards(*this);
        // A rematch must not be on offer, as the way to the next match leads through the
        // challenge's own screen.
        EXPECT_FALSE(CanTap("PlayAgain"));
        LeaveResults(*this);
        WaitForScreen("ChallengeUI");
        Advance(1.5);
    }

    Json Saved() { return Save()["EVT"]["ET"]; }
};

TEST_F(Challenges, TheFirstIsJoinedFreePlayedToAMilestoneAndCollected) {
    SetWallet(0, 150);
    Enter(0);
    Press("Join");
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(StatsHandler::Instance->Statistics().EventsStats.value(0).played, 1);

    // A win, a loss and a win are saved as 2 and 1, and the challenge is still open.
    for (const bool win : {true, false, true}) PlayMatch(win);
    EXPECT_EQ(Saved()["C"], Json::parse(R"([{"0":["2","1"]}])"));
    // Joining raised the challenge's own count at once, while its three matches stay out of the
    // general totals.
    EXPECT_EQ(StatsHandler::Instance->Statistics().TotalPlayed(), 0);
    Press("Close");
    Press("Events");
    EXPECT_TRUE(Shows("PROGRESS: 2/5     ENTER"));
    Press("Enter", 0);
    // The second loss ends the run at two wins, which is enough for a milestone.
    PlayMatch(false);

    // From 50, the milestone's 100 coins make 150, which is also too little for the 200 asked
    // below.
    SetWallet(0, 50);
    const int cards = InventoryHandler::Instance->GetItemCount('S');
    Press("Collect");
    Press("Close");
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(InventoryHandler::Instance->GetItemCount('S'), cards + 1);
    EXPECT_EQ(StatsHandler::Instance->Statistics().EventsStats.value(0).won, 0);
    EXPECT_THAT(State()["events"], Contains("Challenge_0_DoneAt_2"));

    // Joining again has a price now, and the refusal leaves both the coins and the emptied list as
    // they were.
    Enter(0);
    EXPECT_TRUE(Shows("Join this challenge with 200 Coins?"));
    Press("Join");
    EXPECT_TRUE(Shows("You don't have enough coins to join this challenge."));
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Saved()["C"], Json::array());
}

TEST_F(Challenges, TheLastWinPaysEveryMilestoneAndCountsAsWon) {
    Prepare(JoinedChallenge(4, 9, 2));
    Press("Events");
    Press("Special");
    Press("Enter", 0);
    PlayMatch(true);

    // Emptied after the match, so that the 1000 below is the collected reward alone.
    SetWallet(0, 0);
    // The default covers a save without this list; what counts is that it grows by one.
    const Json owned = Save()["PET"].value("U", Json::array());
    Press("Collect");
    Press("Close");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_GE(InventoryHandler::Instance->GetItemCount('L'), 3);
    EXPECT_EQ(Save()["PET"]["U"].size(), owned.size() + 1);
    EXPECT_EQ(StatsHandler::Instance->Statistics().EventsStats.value(4).won, 1);
}

TEST_F(Challenges, CashUnlocksOneForGoodAndCoinsJoinItOnce) {
    SetWallet(5100, 1000);
    Press("Events");
    // 5100 less a price of 5000 leaves 100. The unlocked challenge gives up its Unlock button, so
    // the next press at index 0 reaches a different challenge, which 100 cannot pay for.
    Press("Unlock", 0);
    EXPECT_EQ(Cash(), 100);
    Press("Unlock", 0);
    EXPECT_TRUE(Shows("You don't have enough cash to unlock this challenge."));
    Press("Yes");

    Press("Enter", 1);
    Press("Milestone", 1);
    EXPECT_TRUE(Shows("150"));
    // The second tap may find the button gone, so its outcome is ignored. The 600 left of 1000
    // shows that the fee of 400 was taken once.
    Tap("Join");
    Try({{"do", "tap"}, {"name", "Join"}});
    WaitForControl("Play");
    EXPECT_EQ(Coins(), 600);
    Press("Close");
    EXPECT_TRUE(Shows("PROGRESS: 0/5"));
    EXPECT_EQ(Saved()["U"], Json::array({"1"}));
}

TEST(ChallengeMatches, OneLeftHalfwayIsLostWhetherByQuittingItOrTheApp) {
    Device phone;
    phone.ReachMenu();
    // One win and no loss yet: quitting brings the first loss and the restart during the next
    // match the second, which closes the challenge with nothing to collect.
    phone.Prepare(JoinedChallenge(0, 1, 0));
    phone.Press("Events");
    phone.Press("Enter", 0);
    StartChallengeMatch(phone);
    for (const char* button : {"Pause", "QuitGame", "Yes"}) phone.Press(button);
    phone.WaitForScreen("ChallengeUI");

    StartChallengeMatch(phone);
    phone.Restart();
    phone.WaitForText("CHALLENGE LOST");
    EXPECT_FALSE(phone.CanTap("Collect"));
    EXPECT_EQ(phone.Save()["EVT"]["ET"]["C"], Json::array());

    // The loss is announced once, so the next start must reach the menu without the challenge's
    // screen.
    phone.Restart();
    phone.ReachMenu();
    EXPECT_FALSE(phone.HasScreen("ChallengeUI"));
}

TEST_F(Challenges, TotalsAreTheSumsOfTheMilestones) {
    const std::vector<std::pair<int, ChallengeRewards>> totals{
        {0, {{{'S', 2}, {'L', 2}}, 500, 5}},
        {3, {{{'S', 5}, {'G', 5}, {'L', 5}}, 5000, 10}},
        {6, {{}, 0, 10, {{RarityType::Special, 3}}}},
        {8, {{{'L', 5}}, 2000, 3}},
    };
    for (const auto& [id, total] : totals) {
        EXPECT_EQ(EventsHandler::Instance->GetChallengeInfo(id)->TotalReward, total) << id;
    }
    // Ids on either side of the range give an empty result.
    EXPECT_FALSE(EventsHandler::Instance->GetChallengeInfo(-1));
    EXPECT_FALSE(EventsHandler::Instance->GetChallengeInfo(10));
}

TEST_F(Challenges, ASaveIsRestoredAndADamagedOneKeepsWhatMakesSense) {
    EventsHandler& events = *EventsHandler::Instance;
    const Json sound = Json::parse(R"({"ET":{"F":"0","P":"1","S":"1","A":"3",
        "C":[{"3":["4","1"]},{"0":["0","1"]}],"U":["3","9"]}})");
    ASSERT_TRUE(events.SetEventsData(sound, 1));
    EXPECT_EQ(events.GetEventsData(), sound);
    EXPECT_EQ(events.ActiveChallenge, events.GetChallengeInfo(3));

    // A section of the wrong type is refused as a whole, and what was loaded before stays.
    EXPECT_FALSE(events.SetEventsData({{"ET", 7}}, 1));
    EXPECT_EQ(events.GetEventsData(), sound);

    // Here the outline is sound, so the load succeeds and judges each entry alone. Unknown id 12,
    // the unreadable count and the incomplete pair are dropped; 99 wins come down to 3 and -4
    // losses up to 0; the second entry for 7 and the second 2 are ignored as duplicates.
    ASSERT_TRUE(events.SetEventsData(Json::parse(R"({"ET":{"P":"1","S":"9","A":"x","U":["2","2"],
        "C":[{},5,{"12":["1","1"]},{"1":["x","1"]},{"2":["1"]},{"7":["99","-4"]},{"7":["1","0"]}]}})"),
                                     1));
    EXPECT_EQ(events.GetEventsData(), Json::parse(R"({"ET":{"F":"0","P":"0","S":"0","A":"-1",
        "C":[{"7":["3","0"]}],"U":["2"]}})"));

    // Loading null succeeds too and puts every challenge back to its initial state, so 7 is no
    // longer entered.
    ASSERT_TRUE(events.SetEventsData(nullptr, 0));
    EXPECT_EQ(events.GetChallengeInfo(0)->EntryFee, 0);
    EXPECT_FALSE(events.GetChallengeInfo(7)->Entered);
}

}  // namespace
}  // namespace orvane::test
