/*
 * Runs quick matches end to end: devices are driven through their screens against a server
 * process, and the tests judge what the devices show and the table state they report. A test makes
 * a party, starts or searches a match, plays turns or rigs the end, then counts the results on
 * each device. Faults come in between, by killing or restarting devices and servers, or by holding
 * and cutting a link. Agreement between the devices' tables is the recurring check, so most waits
 * advance the whole party together; the tests that advance one device alone do so to set up a
 * particular order of events.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/Cluster.h"
#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

class QuickMatchTest : public testing::Test {
protected:
    // The predicate holds its own copy of the text, so it stays valid after the argument is gone,
    // for as long as a wait keeps calling it.
    static auto Showing(std::string text) {
        return [text](Driver& device) { return device.Shows(text); };
    }

    /// Plays until the pile has changed that often, and the devices agree again.
    static void PlayTurns(Party& party, int turns) {
        for (; turns > 0; --turns) {
            // Read anew in each round, so every round needs a change of its own. Two changes that
            // pass before all devices agree count as one, which makes the number of turns a
            // minimum.
            const Json before = TableOf(party[0])["pile"];
            PlayUntil(party.All(), [&] {
                const Json pile = TableOf(party[0])["pile"];
                return pile != before && pile.size() == 2 && AgreeOnTable(party.All());
            });
        }
    }

    // Returns right after the offer is accepted, without waiting for the match: callers wait for
    // the outcome they expect, either a deal or the notice that the game has ended.
    static void AcceptRejoin(Device& device) {
        device.Restart();
        device.WaitForText("ACTIVE MATCH");
        device.Press("Yes");
    }

    // Each test gets its own server, since the fixture is built anew for each, so killing or
    // restarting it touches no other test. It also outlives the devices and links that a test body
    // declares.
    ServerProcess server_;
};

TEST_F(QuickMatchTest, TwoPlayAMatchAndARematchUntilOneLeaves) {
    Party party(server_.Url(), 2);
    party.StartQuickMatch();
    PlayTurns(party, 3);
    for (Driver* device : party.All()) device->Press("Chat");
    party[1].Tap("Message:2");
    party[0].Tap("Emoticon:3");
    AdvanceTogether(party.All(), 0.3);
    EXPECT_TRUE(party[0].Shows("Nice move!"));
    // Each device numbers the seats from its own: party[0] sent emoticon 3, so party[1] finds it
    // at index 1 and nothing at its own index 0.
    EXPECT_EQ(party[1].State()["match"]["emoticons"], Json::parse("[null, 3]"));
    FinishMatch(party.All(), 1);
    EXPECT_EQ(CountResults(party[0], "Lose"), 1);
    EXPECT_EQ(CountResults(party[1], "Won"), 1);

    for (Driver* device : party.All()) CollectRewards(*device);
    party[1].Press("PlayAgain");
    AdvanceTogether(party.All(), 3);
    EXPECT_TRUE(party[1].Shows("Waiting for players ."));
    EXPECT_TRUE(party[0].Shows("Play again?"));
    party[0].Tap("PlayAgain");
    party.WaitForEverybody(Showing("ALL PLAYERS READY. STARTING THE GAME."));
    WaitForDeal(party.All());
    PlayTurns(party, 2);
    FinishMatch(party.All(), 0);
    EXPECT_EQ(CountResults(party[0], "Won"), 1);

    // Here party[1] asks for another match while party[0] leaves, so the wait below accepts either
    // the notice or a menu control from each device.
    CollectRewards(party[1]);
    party[1].Press("PlayAgain");
    LeaveResults(party[0]);
    // One who has left is waited for a while, since a short fault looks alike.
    party.WaitForEverybody([](Driver& d) { return d.Shows("PLAYERS LEFT") || d.CanTap("Gift"); },
                           20);
    party[1].Press("Yes");
    party[1].WaitForScreen("MainMenuUI");
}

// The order matters: the stranger has to be refused before SSL_CERT_FILE names the server's
// certificate, and the party's devices are made after that. It is a plain TEST because it needs a
// server with TLS in place of the fixture's.
TEST(QuickMatchOverTls, TwoPlayWhoTrustTheServersOwnCertificateAndNobodyElseGetsIn) {
    const ServerProcess server({.tls = true});
    ASSERT_TRUE(server.Url().starts_with("https://"));
    Device stranger({.server = server.Url()});
    stranger.ReachMenu();
    stranger.Press("MultiPlayer");
    stranger.Press("Quick");
    EXPECT_TRUE(stranger.Shows("NO INTERNET"));

    ::setenv("SSL_CERT_FILE", server.Certificate().c_str(), 1);
    Party party(server.Url(), 2);
    party.StartQuickMatch();
    FinishMatch(party.All(), 1);
    EXPECT_EQ(CountResults(party[1], "Won"), 1);
}

TEST_F(QuickMatchTest, BotsFillATableOfFourAndOutliveTheirMaster) {
    Party party(server_.Url(), 2);
    for (Driver* device : party.All()) SearchQuickMatch(*device, "Classic", "Players4");
    AdvanceTogether(party.All(), 15);
    EXPECT_TRUE(party.Everybody(Showing("Open seat")));
    WaitForDeal(party.All());
    const Json first = party[0].State()["match"]["hands"],
               second = party[1].State()["match"]["hands"];
    // Seat 2 is halfway round a table of four from a device's own seat 0. The cards are compared
    // as a set, as the two devices may hold the same hand in a different order.
    EXPECT_TRUE(std::ranges::is_permutation(first[2], second[0])) << "they sit opposite";
    PlayTurns(party, 4);

    // The first to search is the master, so this takes the master out of the match, and party[1]
    // has to finish it with the bots.
    party[0].Press("Pause");
    party[0].Press("QuitGame");
    party[0].Press("Yes");
    party[0].WaitForScreen("MainMenuUI");
    party[0].Quit();
    FinishMatch(party.All(), 2);
    EXPECT_EQ(CountResults(party[1], "Lose"), 1);
}

TEST_F(QuickMatchTest, FourStrangersFormTwoTeams) {
    Party party(server_.Url(), 4);
    party.StartQuickMatch("Jokers", "Team2v2");
    FinishMatch(party.All(), 0);
    int winners = 0;
    // Seat 0's win also counts for its partner, so two of the four devices must show it, whichever
    // two were paired.
    for (Driver* device : party.All()) winners += CountResults(*device, "Won");
    EXPECT_EQ(winners, 2);
}

/// A crowd that searches in the same second, on links of which every third is slow for its first
/// seconds, and in a search of single players every fifth cut for 1.5 s as well. Each ends at a
/// table that whoever it names shares; team makers at a table of four people of the crowd, and
/// single players beside others of the crowd unless a cut left them alone. It takes
/// ORVANE_RUSH_DEVICES devices.
class QuickMatchRush : public QuickMatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(QuickMatchRush, EndsAtTablesThatNameNobodyElsewhere) {
    const char* asked = std::getenv("ORVANE_RUSH_DEVICES");
    if (!asked) GTEST_SKIP() << "ORVANE_RUSH_DEVICES is not set";
    const std::string seating = GetParam();
    const bool isTeams = seating == "Team2v2";
    // Text that is not a number gives 0, and so the minimum of 4. The team search needs a multiple
    // of four, because each device must end up naming four people of the crowd.
    const int people = std::max(4, std::atoi(asked));
    // A deque leaves its elements in place as it grows. Declared before the party, the links also
    // outlast the devices that connect through them.
    std::deque<FaultyLink> links;
    Party party(LinkEach(links, server_.Url(), people));
    std::vector<std::string> names;
    for (Driver* device : party.All()) names.push_back(device->Save()["PRF"]["N"]);
    const auto isCut = [&](int person) { return !isTeams && person % 5 == 4; };
    for (int person = 0; person < people; ++person) {
        if (person % 3 == 2) links[person].Hold(true, true);
        SearchQuickMatch(party[person], "Jokers", seating);
    }
    // Held for 1, 2.5, 4 or 5.5 s; cut from 1 to 2.5 s.
    for (int step = 0; step < 4; ++step) {
        AdvanceTogether(party.All(), step == 0 ? 1 : 1.5);
        for (int person = 0; person < people; ++person) {
            // Persons 2, 5, 8 and 11 are let go at steps 0, 1, 2 and 3, and person 14 at step 0
            // again. Person 14 is also one of those cut, so in a search of single players its link
            // is cut at the moment it is let go.
            if (person % 3 == 2 && (person / 3) % 4 == step) links[person].Hold(false, false);
            if (isCut(person) && step == 0) links[person].Cut();
            if (isCut(person) && step == 1) links[person].Mend();
        }
    }
    for (FaultyLink& link : links) link.Hold(false, false);
    WaitTogether(
        party.All(),
        [&] {
            // Answered inside the condition, because a notice can come up at any point of the wait
            // and its device may not get to a table until somebody taps it away.
            for (Driver* device : party.All()) {
                if (device->Shows("DISCONNECTED!")) device->Try({{"do", "tap"}, {"name", "Yes"}});
            }
            return party.Everybody([](Driver& device) { return !TableOf(device).is_null(); });
        },
        120, "every table");
    // Names come from a few hundred: those that two of a large crowd share say nothing of where
    // either sits, and count once. A bot's longer name may begin with a player's: a card's text is
    // the whole name.
    const auto isShared = [&](size_t person) {
        return std::ranges::count(names, names[person]) > 1;
    };
    int alone = 0;
    for (size_t one = 0; one < party.Size(); ++one) {
        const View view = party[one].Look();
        const auto shows = [&](size_t other) {
            return std::ranges::count(view.texts, names[other]) > 0;
        };
        std::set<std::string> shared;
        for (size_t other = 0; other < party.Size(); ++other) {
            if (isShared(other) && shows(other)) shared.insert(names[other]);
        }
        // The device's own name is among those counted, so 1 means that it sees nobody else of the
        // crowd.
        int named = int(shared.size());
        for (size_t other = 0; other < party.Size(); ++other) {
            if (isShared(other) || !shows(other)) continue;
            ++named;
            // Naming somebody is not enough: that person's device must report the very same table,
            // or the two sit at different ones.
            EXPECT_EQ(TableOf(party[other]), TableOf(party[one])) << one << " names " << other;
        }
        if (isTeams) {
            EXPECT_EQ(named, 4) << one;
        }
        alone += named == 1;
        EXPECT_TRUE(named > 1 || isCut(int(one))) << one << " plays bots alone";
    }
    std::printf("%d of %d play bots alone\n", alone, people);
}

// The values serve both as the seating to choose and as the test names, so they must stay plain
// letters and digits, which is what GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Of, QuickMatchRush, testing::Values("Team2v2", "Players2", "Players4"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(QuickMatchTest, OtherRulesDoNotMeetAndPlayAgainstBots) {
    Party party(server_.Url(), 2);
    SearchQuickMatch(party[0], "Classic");
    SearchQuickMatch(party[1], "Jokers");
    party.WaitForEverybody(Showing("All players joined."), 25);
    // Both show a full table by now. Killing one must not hinder the other's win if they never
    // met.
    party[1].Kill();
    WinMatch(party[0]);
    LeaveResults(party[0]);

    server_.Kill();
    party[0].Advance(3);
    party[0].Press("MultiPlayer");
    party[0].Press("Quick");
    EXPECT_TRUE(party[0].Shows("NO INTERNET"));
}

TEST_F(QuickMatchTest, ASearchThatHasFinishedDoesNotFinishAgain) {
    Party party(server_.Url(), 2);
    SearchQuickMatch(party[0]);
    party[0].Advance(17.5);
    SearchQuickMatch(party[1]);
    // The first one's time runs out while it is alone in the match's room.
    party[0].Advance(0.1);
    party[1].Advance(0.1);
    // Only party[0] moves on, from 17.6 to 21.1 s by these advances, while party[1] stands still
    // and cannot join it in the room.
    party[0].Advance(3.5);
    EXPECT_TRUE(party[0].Shows("ALL PLAYERS JOINED."));
    WaitForDeal(party.All());
}

TEST_F(QuickMatchTest, AClosedSearchLeavesNobodyBehindInItsRoom) {
    Party party(server_.Url(), 2);
    SearchQuickMatch(party[0]);
    party[0].Press("Close");
    SearchQuickMatch(party[1]);
    AdvanceTogether(party.All(), 3);
    // Had the closed search left party[0] in the room, party[1] would have been matched with it
    // within these 3 s.
    EXPECT_TRUE(party[1].Shows("Waiting for players (Est: "));
    party[0].Press("Quick");
    ChooseMatch(party[0]);
    WaitForDeal(party.All());
}

TEST_F(QuickMatchTest, RejoinsBetweenTheDealersDiscardAndTheFirstDraw) {
    Party party(server_.Url(), 2);
    party.StartQuickMatch();
    const Json dealt = TableOf(party[0]);
    party[1].Kill();
    AcceptRejoin(party[1]);
    WaitForDeal(party.All());
    // Nobody has drawn since the deal, so the device that rejoined must show the same deck in the
    // same order.
    EXPECT_EQ(TableOf(party[1])["deck"], dealt["deck"]);
    // The pile passes its cards under the deck, twins among them.
    PlayTurns(party, 6);
}

TEST_F(QuickMatchTest, ARejoinFailsWhenNobodyAnswersOrNobodyIsLeft) {
    Party party(server_.Url(), 2);
    party.StartQuickMatch();
    party[1].Kill();
    AcceptRejoin(party[1]);
    // Only party[1] is advanced here, so party[0] is still in the match but gives no answer, and
    // the wait has to run out.
    party[1].WaitForText("Game has ended. Please start new game.", 25);
    party[1].Advance(4);
    EXPECT_TRUE(party[1].CanTap("MultiPlayer"));

    party[0].Kill();
    AcceptRejoin(party[0]);
    // With the other at its menu, the room is empty and the refusal must come within 2 s, not
    // after a wait for an answer. The restart that follows shows that the match is not offered
    // again.
    party[0].WaitForText("Game has ended. Please start new game.", 2);
    party[0].Restart();
    party[0].ReachMenu();
    EXPECT_FALSE(party[0].Shows("ACTIVE MATCH"));
}

TEST_F(QuickMatchTest, AMoveThatLosesTheRaceWithTheMasterIsTakenBack) {
    FaultyLink link(server_.Url());
    // Only party[1] goes through the link. The master, first in the party, keeps its direct
    // connection and plays on while the link is held.
    Party party({server_.Url(), link.Url()});
    party.StartQuickMatch();
    party[1].WaitForControl("Pile");
    const std::string top = TableOf(party[1])["pile"][0];

    // No bot would take the pile's card only to throw it back.
    link.Hold(true, true);
    party[1].Press("Pile");
    party[1].Drag("Card:" + top, {{0, -200}, {0, -400}});
    WaitTogether(
        party.All(), [&] { return party[0].CanTap("Deck"); }, 30);
    EXPECT_EQ(party[1].State()["match"]["active"], 0) << "an unconfirmed turn does not end";
    EXPECT_FALSE(AgreeOnTable(party.All()));

    link.Hold(false, false);
    WaitTogether(party.All(), [&] { return AgreeOnTable(party.All()); });
    PlayTurns(party, 1);
    party[1].WaitForControl("Deck");
}

TEST_F(QuickMatchTest, TheMatchGoesOnAfterTheServerRestarts) {
    Party party(server_.Url(), 2);
    party.StartQuickMatch();
    PlayTurns(party, 2);
    server_.Restart();
    party.WaitForEverybody(Showing("DISCONNECTED!"));
    // Taken once both show the notice, so that any later change would be a move made without the
    // server.
    const Json table = TableOf(party[0]);
    AdvanceTogether(party.All(), 25);
    EXPECT_EQ(TableOf(party[0]), table) << "nobody plays on alone";
    for (Driver* device : party.All()) device->Press("Yes");
    WaitTogether(party.All(), [&] { return AgreeOnTable(party.All()); });
    PlayTurns(party, 3);
}

TEST_F(QuickMatchTest, PlayersOnTwoNodesFinishWhenTheMastersNodeIsKilled) {
    Cluster cluster(2);
    Party party({cluster.Url(0), cluster.Url(1)});
    party.StartQuickMatch();
    PlayTurns(party, 2);
    cluster.nodes[0].Kill();
    // Node 0 stays down for the rest of the test, so party[0] has to get back into the match
    // through the node that is left.
    party[0].WaitForText("DISCONNECTED!");
    party[0].Press("Yes");
    AdvanceTogether(party.All(), 5);
    PlayTurns(party, 3);
    FinishMatch(party.All(), 0);
    EXPECT_EQ(CountResults(party[0], "Won"), 1);
    EXPECT_EQ(CountResults(party[1], "Lose"), 1);
}

}  // namespace
}  // namespace orvane::test
