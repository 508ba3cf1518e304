// The seconds between a match being made and its deal, and between a rematch and its deal, on a
// network that fails just then.

#include <gtest/gtest.h>

#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

class DealFaultTest : public testing::Test {
protected:
    /// Every device has a link of its own to the server.
    Party& Gather(int people) {
        const std::vector<std::string> urls = LinkEach(links_, server_.Url(), people);
        return party_.emplace(urls);
    }
    /// Two who have played a match out and collected its rewards.
    Party& GatherAtTheResults() {
        Party& party = Gather(2);
        party.StartQuickMatch();
        FinishMatch(party.All(), 0);
        for (Driver* device : party.All()) CollectRewards(*device);
        return party;
    }

    void Search(const std::string& seating = "Players2") {
        for (Driver* device : party_->All()) SearchQuickMatch(*device, "Classic", seating);
    }

    void AdvanceUntil(const std::function<bool()>& condition, double seconds, const char* what) {
        WaitTogether(party_->All(), condition, seconds, what);
    }

    bool AnybodyShows(const std::string& text) {
        return !party_->Everybody([&](Driver& device) { return !device.Shows(text); });
    }

    void CutFor(int person, double seconds) {
        links_[person].Cut();
        AdvanceTogether(party_->All(), seconds);
        links_[person].Mend();
    }

    /// The devices agree on one dealt match and play it to one winner.
    void ExpectOneMatch() {
        WaitForDeal(party_->All());
        FinishMatch(party_->All(), 0);
        int winners = 0;
        for (Driver* device : party_->All()) {
            EXPECT_EQ(CountResults(*device, "Won") + CountResults(*device, "Lose"), 1);
            winners += CountResults(*device, "Won");
        }
        EXPECT_EQ(winners, 1);
    }

    /// Nobody plays a table that names a person who is not at it, and each device is at a table or
    /// back at the menu within the time.
    void ExpectNobodyAtATableOfOthers(double seconds) {
        std::vector<std::string> names;
        for (Driver* device : party_->All()) names.push_back(device->Save()["PRF"]["N"]);
        const auto hasEnded = [](Driver& device) {
            const View view = device.Look();
            return !TableOf(device).is_null() ||
                   (view.scene == "menu" && !view.HasScreen("MultiplayerJoiningUI"));
        };
        for (double waited = 0; waited < seconds; waited += 1) {
            AdvanceTogether(party_->All(), 1);
            const std::vector<Driver*> devices = party_->All();
            for (size_t one = 0; one < devices.size(); ++one) {
                const Json table = TableOf(*devices[one]);
                if (table.is_null()) continue;
                for (size_t other = 0; other < devices.size(); ++other) {
                    if (other == one || !devices[one]->Shows(names[other])) continue;
                    ASSERT_EQ(TableOf(*devices[other]), table) << one << " names " << other;
                }
            }
            if (party_->Everybody(hasEnded)) return;
        }
        ADD_FAILURE() << "a device still waits";
    }

    /// Where in the start a fault strikes: as the seat list is shown, just after the deal, or as
    /// the search's leader has led everybody into the match's room and seated nobody there yet.
    enum class At { SeatList, Deal, Load };
    struct StartFault {
        const char* seating;
        At at;
        /// Those whose links are cut, and kept so for `away` seconds longer than the server is
        /// down.
        std::vector<int> late;
        bool restarts = true;
        double away = 6;
    };
    /// After the fault, everybody meets at one table that has moved on since, with nobody sent
    /// away, everybody named, and partners opposite.
    void ExpectEverybodyBack(const StartFault& fault);

    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
};

void DealFaultTest::ExpectEverybodyBack(const StartFault& fault) {
    const auto& [seating, at, late, restarts, away] = fault;
    std::string trace = std::string(seating) + (restarts ? ", restart" : ", cut") + " at " +
                        std::to_string(int(at)) + ", late:";
    for (int person : late) trace += " " + std::to_string(person);
    SCOPED_TRACE(trace);
    const bool isTeams = std::string(seating) == "Team2v2";
    const int people = std::string(seating) == "Players2" ? 2 : 4;
    Party& party = Gather(people);
    std::vector<std::string> names;
    for (Driver* device : party.All()) names.push_back(device->Save()["PRF"]["N"]);
    Search(seating);
    const auto isShown = [](Driver& device) { return device.Shows("ALL PLAYERS JOINED."); };
    if (at == At::Deal) WaitForDeal(party.All());
    if (at == At::SeatList)
        AdvanceUntil([&] { return party.Everybody(isShown); }, 40, "the seat list");
    if (at == At::Load) {
        // The first to search leads. Once it shows the others it ends the search, and its load
        // command goes out a second later; from now on it hears nothing, and so seats nobody.
        const auto hasTable = [&] {
            return std::ranges::all_of(names,
                                       [&](const auto& name) { return party[0].Shows(name); });
        };
        AdvanceUntil(hasTable, 60, "the leader's full table");
        links_[0].Hold(false, true);
        AdvanceTogether(party.All(), 2);
        // Teams hold the list of the room where the pairs met.
        for (int person = 1; person < people && !isTeams; ++person) {
            EXPECT_FALSE(isShown(party[person])) << person;
        }
    }
    // Nothing to wait for before the deal; after it, the match must go on from where it was.
    const Json before = TableOf(party[0]);
    if (restarts) server_.Kill();
    for (int person : late) links_[person].Cut();
    // What the leader was kept from hearing is lost with the fault.
    if (at == At::Load && !std::ranges::count(late, 0)) {
        links_[0].Cut();
        links_[0].Mend();
    }
    // A fault after the deal asks the player, who answers at once.
    bool hasEnded = false;
    const auto advance = [&](double seconds) {
        for (double waited = 0; waited < seconds && !hasEnded; waited += 0.5) {
            AdvanceTogether(party.All(), 0.5);
            hasEnded = AnybodyShows("Game has ended.");
            for (Driver* device : party.All()) {
                if (device->Shows("DISCONNECTED!")) device->Tap("Yes");
            }
        }
    };
    advance(1);
    if (restarts) server_.Restart();
    advance(away);
    for (int person : late) links_[person].Mend();
    const auto isBackTogether = [&] {
        return AgreeOnTable(party.All()) && TableOf(party[0]) != before;
    };
    for (double waited = 0; waited < 40 && !hasEnded && !isBackTogether(); waited += 0.5) {
        advance(0.5);
    }
    EXPECT_FALSE(hasEnded);
    EXPECT_TRUE(isBackTogether());
    for (int person = 0; person < people && isBackTogether(); ++person) {
        for (int other = 0; other < people; ++other) {
            EXPECT_TRUE(party[person].Shows(names[other])) << person << " does not name " << other;
        }
        // The first two to search pair up, and the next two. The first other player whom a table
        // shows sits opposite.
        const std::vector<std::string> texts = party[person].Look().texts;
        const auto opposite = std::ranges::find_first_of(texts, names);
        if (isTeams && opposite != texts.end()) {
            EXPECT_EQ(*opposite, names[person ^ 1]) << person;
        }
    }
    party_.reset();
    links_.clear();
}

TEST_F(DealFaultTest, ACutWhileTheTableIsShownEndsInOneMatch) {
    for (int person : {0, 1}) {
        SCOPED_TRACE(person);
        Gather(2);
        Search();
        AdvanceUntil([&] { return AnybodyShows("ALL PLAYERS JOINED."); }, 30, "the seat list");
        CutFor(person, 3);
        ExpectOneMatch();
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, AMasterThatStallsAsTheTableLoadsComesBackIntoTheMatch) {
    Party& party = Gather(2);
    Search();
    AdvanceUntil([&] { return party[0].Look().scene == "game2"; }, 30, "the load");
    // Longer than the socket's time-out: the server drops the master, who comes back.
    AdvanceTogether({&party[1]}, 10);
    ExpectOneMatch();
}

TEST_F(DealFaultTest, AServerDownWhileTheTableIsShownEndsInOneMatch) {
    Gather(2);
    Search();
    AdvanceUntil([&] { return AnybodyShows("ALL PLAYERS JOINED."); }, 30, "the seat list");
    server_.Kill();
    AdvanceTogether(party_->All(), 3);
    server_.Restart();
    ExpectOneMatch();
}

TEST_F(DealFaultTest, ASearchWhoseServerWasDownMeetsWhenItReturns) {
    Gather(2);
    Search();
    server_.Kill();
    AdvanceTogether(party_->All(), 4);
    server_.Restart();
    AdvanceUntil([&] { return AnybodyShows("ALL PLAYERS JOINED."); }, 20, "the seat list");
    ExpectOneMatch();
}

TEST_F(DealFaultTest, TheOthersOfALeaderThatStallsOrDiesAsASearchOfThreeEndsMeetInOneMatch) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        Party& party = Gather(3);
        Search("Players4");
        AdvanceTogether(party.All(), 20.3);
        if (dies) party[0].Kill();
        // Shorter than the socket's time-out and the wait for a seat list.
        AdvanceTogether({&party[1], &party[2]}, 4);
        AdvanceUntil([&] { return AgreeOnTable({&party[1], &party[2]}); }, 60, "one match");
        EXPECT_TRUE(party[1].Shows(party[2].Save()["PRF"]["N"]));
        EXPECT_TRUE(party[2].Shows(party[1].Save()["PRF"]["N"]));
        ExpectNobodyAtATableOfOthers(60);
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, TheOthersOfALeaderThatDiesAfterTheSeatListPlayOnWithABotInItsSeat) {
    Party& party = Gather(3);
    Search("Players4");
    AdvanceUntil([&] { return party[1].Shows("ALL PLAYERS JOINED."); }, 30, "the seat list");
    const std::string leader = party[0].Save()["PRF"]["N"];
    party[0].Kill();
    WaitForDeal(party.All());
    for (Driver* device : party.All()) EXPECT_FALSE(device->Shows(leader));
    ExpectNobodyAtATableOfOthers(1);
}

TEST_F(DealFaultTest, ACutWhileTeamsAreMadeLeavesNobodySearchingForGood) {
    for (int person : {0, 1, 3}) {
        SCOPED_TRACE(person);
        Gather(4);
        Search("Team2v2");
        AdvanceTogether(party_->All(), 2);
        CutFor(person, 3);
        ExpectNobodyAtATableOfOthers(90);
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, TwoPairsOfWhomOneIsCutAsTheirRoomIsLedToTheMatchMeetAtOneTable) {
    for (const double seconds : {1.0, 3.0}) {
        SCOPED_TRACE(seconds);
        Party& party = Gather(4);
        Search("Team2v2");
        // All four are in the room where the pairs met, and its master is about to lead them.
        AdvanceTogether(party.All(), 1);
        CutFor(3, seconds);
        AdvanceUntil([&] { return AgreeOnTable(party.All()); }, 60, "one table");
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest,
       OneStoppedAsItComesIntoTheRoomWhereThePairsMeetIsWaitedForWhileTheSearchLasts) {
    for (const double seconds : {5.0, 40.0}) {
        SCOPED_TRACE(seconds);
        Party& party = Gather(4);
        Search("Team2v2");
        // The last has just come into the room where the pairs meet, and not yet answered there.
        AdvanceTogether(party.All(), 0.4);
        const std::vector<Driver*> others = {&party[0], &party[1], &party[2]};
        if (seconds < 20) {
            AdvanceTogether(others, seconds);
            AdvanceUntil([&] { return AgreeOnTable(party.All()); }, 30, "one table");
        } else {
            // Longer than the search: the others go on without it, with a bot in its seat, and it
            // sits at no table of theirs once back.
            WaitTogether(
                others, [&] { return AgreeOnTable(others); }, seconds, "the others' deal");
            ExpectNobodyAtATableOfOthers(60);
        }
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, AHostStoppedAsItLeadsIsFollowedByThoseWhoGaveItUpMeanwhile) {
    // The second pair's host as its pair forms, and the first pair's as the hosts meet: the other
    // gives it up for its silence and searches on, and then hears its late command.
    for (const auto& [person, at] : {std::pair{2, 0.1}, std::pair{0, 0.3}}) {
        SCOPED_TRACE(person);
        Party& party = Gather(4);
        Search("Team2v2");
        AdvanceTogether(party.All(), at);
        std::vector<Driver*> others = party.All();
        others.erase(others.begin() + person);
        AdvanceTogether(others, 5);
        AdvanceUntil([&] { return AgreeOnTable(party.All()); }, 40, "one table");
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, WhenAHostIsGoneForGoodAsTwoPairsMeetEachOfTheOthersEndsAtATable) {
    Party& party = Gather(4);
    Search("Team2v2");
    // The first pair's host leads the room where the two pairs have met.
    AdvanceTogether(party.All(), 1.5);
    party[0].Kill();
    // The other pair plays at a table of its own, and the partner left behind plays bots once its
    // search has run its time.
    AdvanceUntil(
        [&] {
            return AgreeOnTable({&party[2], &party[3]}) && !TableOf(party[1]).is_null();
        },
        60, "the tables");
    const std::string partner = party[1].Save()["PRF"]["N"];
    EXPECT_FALSE(party[2].Shows(partner));
    EXPECT_FALSE(party[3].Shows(partner));
    EXPECT_FALSE(party[1].Shows(party[2].Save()["PRF"]["N"]));
}

TEST_F(DealFaultTest, ACutJustAfterARematchIsAcceptedEndsInOneMatch) {
    for (int person : {0, 1}) {
        SCOPED_TRACE(person);
        Party& party = GatherAtTheResults();
        party[0].Press("PlayAgain");
        party[1].Press("PlayAgain");
        AdvanceTogether(party.All(), 0.5);
        CutFor(person, 3);
        WaitForDeal(party.All());
        FinishMatch(party.All(), 1);
        for (Driver* device : party.All()) {
            EXPECT_EQ(CountResults(*device, "Won") + CountResults(*device, "Lose"), 2);
        }
        EXPECT_EQ(CountResults(party[0], "Won") + CountResults(party[1], "Won"), 2);
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, AFaultAtTheFirstVoteForARematchKeepsBothInIt) {
    // Whose link is cut, or -1 for the server restarted.
    for (int fault : {0, 1, -1}) {
        SCOPED_TRACE(fault);
        Party& party = GatherAtTheResults();
        party[0].Press("PlayAgain");
        if (fault >= 0) links_[fault].Cut();
        if (fault < 0) server_.Kill();
        for (double waited = 0; waited < 3; waited += 0.1) {
            AdvanceTogether(party.All(), 0.1);
            for (Driver* device : party.All()) ASSERT_FALSE(device->Shows("PLAYERS LEFT"));
        }
        if (fault >= 0) links_[fault].Mend();
        if (fault < 0) server_.Restart();
        AdvanceTogether(party.All(), 2);
        party[1].Press("PlayAgain");
        WaitForDeal(party.All());
        for (Driver* device : party.All()) EXPECT_FALSE(device->Shows("PLAYERS LEFT"));
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, AVoteForARematchThatNobodyAnswersEndsWithANotice) {
    Party& party = GatherAtTheResults();
    party[0].Press("PlayAgain");
    AdvanceUntil([&] { return party[0].Shows("PLAYERS LEFT"); }, 65, "the notice");
    EXPECT_FALSE(party[0].Shows("Waiting for players"));
    party[0].Press("Yes");
    AdvanceUntil([&] { return party[0].Look().scene == "menu"; }, 5, "the menu");
}

TEST_F(DealFaultTest, ADealThatNeverComesIsGivenUpWithANotice) {
    Party& party = Gather(2);
    Search();
    AdvanceUntil([&] { return party[1].Shows("ALL PLAYERS JOINED."); }, 30, "the seat list");
    party[0].Kill();
    // Alone in the room, the other cannot know whether its partner will come back.
    AdvanceUntil([&] { return party[1].Shows("Game has ended."); }, 50, "the notice");
    EXPECT_EQ(party[1].Look().scene, "menu");
}

TEST_F(DealFaultTest, AMasterThatStaysSilentAtTheDealIsReplacedByTheOther) {
    Party& party = Gather(2);
    Search();
    AdvanceUntil([&] { return party[1].Shows("ALL PLAYERS JOINED."); }, 30, "the seat list");
    // In the room, but its deal never reaches the other.
    links_[0].Hold(true, false);
    AdvanceUntil([&] { return !TableOf(party[1]).is_null(); }, 25, "the other's deal");
    links_[0].Hold(false, false);
    ExpectOneMatch();
}

TEST_F(DealFaultTest, OneWhoseSeatWentToABotLeavesAtOnceWhenBack) {
    Party& party = Gather(3);
    Search("Players4");
    AdvanceUntil([&] { return party[2].Shows("ALL PLAYERS JOINED."); }, 40, "the seat list");
    links_[2].Cut();
    AdvanceUntil([&] { return AgreeOnTable({&party[0], &party[1]}); }, 30, "the others' deal");
    links_[2].Mend();
    AdvanceUntil([&] { return party[2].Shows("Game has ended."); }, 4, "the notice");
}

TEST_F(DealFaultTest, OneCutOffForGoodBeforeItsSeatListStopsWaitingOnceItsSeatIsNoLongerKept) {
    Party& party = Gather(2);
    const std::string other = party[1].Save()["PRF"]["N"];
    Search();
    AdvanceUntil([&] { return party[0].Shows(other); }, 30, "the leader's full table");
    // The leader leads them into the match's room and hears nothing more, so seats nobody.
    links_[0].Hold(false, true);
    AdvanceTogether(party.All(), 2);
    links_[1].Cut();
    // Back within the 15 s that a master keeps its seat, it would have been seated.
    AdvanceUntil([&] { return party[1].Shows("All players joined."); }, 20, "the bots");
    links_[0].Hold(false, false);
    AdvanceUntil([&] { return !TableOf(party[1]).is_null(); }, 30, "the bots' table");
}

/// Whether it was still searching, ending the search or waiting for its seat list, one cut off for
/// good plays bots once the search's time is up, however often it tries to connect again.
TEST_F(DealFaultTest, ASearchCutOffForGoodPlaysBotsWhenItsTimeIsUp) {
    for (const double at : {0.5, 8.0, 19.5, 21.0}) {
        SCOPED_TRACE(at);
        Party& party = Gather(1);
        Search();
        AdvanceTogether(party.All(), at);
        links_[0].Cut();
        AdvanceUntil([&] { return !TableOf(party[0]).is_null(); }, 30, "the bots' table");
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, TwoTeamsWhoseServerIsDownForAMomentBeforeTheDealMeetAtOneTable) {
    for (const double at : {3.5, 4.0, 4.5, 5.0}) {
        SCOPED_TRACE(at);
        Party& party = Gather(4);
        Search("Team2v2");
        AdvanceTogether(party.All(), at);
        server_.Kill();
        AdvanceTogether(party.All(), 1);
        server_.Restart();
        for (double waited = 0; waited < 60 && !AgreeOnTable(party.All()); waited += 0.5) {
            AdvanceTogether(party.All(), 0.5);
            ASSERT_FALSE(AnybodyShows("Game has ended.")) << waited;
            // A fault just after the deal asks the player; this one answers at once.
            for (Driver* device : party.All()) {
                if (device->Shows("DISCONNECTED!")) device->Tap("Yes");
            }
        }
        EXPECT_TRUE(AgreeOnTable(party.All()));
        party_.reset();
        links_.clear();
    }
}

TEST_F(DealFaultTest, ThoseLastBackFromAServerDownAtTheStartFindTheirSeats) {
    // Whoever is back first must neither seat anew from those who are back by then, nor give the
    // match up before the others are back too.
    for (const StartFault& fault : std::vector<StartFault>{{"Players4", At::SeatList, {0, 1}},
                                                           {"Players4", At::SeatList, {2, 3}},
                                                           {"Team2v2", At::SeatList, {0, 3}},
                                                           {"Players2", At::Deal, {0}},
                                                           {"Players2", At::Deal, {1}}}) {
        ExpectEverybodyBack(fault);
    }
}

TEST_F(DealFaultTest, ThoseLedIntoTheMatchKeepTheirSeatsWhenItsNewMasterHoldsNoSeatList) {
    // The first back in the room, or the first left there, has not had a seat list yet: it seats
    // all whom the leader led, those away included. A leader of two pairs that is cut just as it
    // leads them follows its own command.
    for (const StartFault& fault : std::vector<StartFault>{{"Players4", At::Load, {0, 1}},
                                                           {"Players4", At::Load, {2, 3}},
                                                           {"Players4", At::Load, {2, 3}, true, 11},
                                                           {"Players4", At::Load, {0}, false, 11},
                                                           {"Team2v2", At::Load, {0, 3}},
                                                           {"Team2v2", At::Load, {0}, false}}) {
        ExpectEverybodyBack(fault);
    }
}

}  // namespace
}  // namespace orvane::test
