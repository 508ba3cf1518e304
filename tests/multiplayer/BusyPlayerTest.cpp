// Four strangers search for one match while one of them is busy for a moment, as a phone on a
// loaded machine is: it runs no frames, or what it sends or is sent waits on its way. The others
// give it up each by its own clock, or not at all; all four still meet at one table.

#include <gtest/gtest.h>

#include "tests/fixtures/Peer.h"
#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

enum class Busy { Stopped, SendsLate, HearsLate };

struct Moment {
    const char* name;
    int person;
    Busy busy;
    /// From when everybody searches, or else once the leader has seated its table; and for how
    /// long.
    double at, seconds;
};
constexpr double kAsSeated = -1;

class BusyPlayerTest : public testing::TestWithParam<Moment> {
protected:
    void Step(int stopped = -1) {
        for (int person = 0; person < kPeople; ++person) {
            if (person != stopped) party_[person].Advance(kStep);
        }
        clock_ += kStep;
    }

    static constexpr int kPeople = 4;
    static constexpr double kStep = 0.1;
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    Party party_{LinkEach(links_, server_.Url(), kPeople)};
    double clock_ = 0;
};

TEST_P(BusyPlayerTest, FourMeetAtOneTable) {
    const Moment& moment = GetParam();
    std::vector<std::string> names;
    for (Driver* device : party_.All()) names.push_back(device->Save()["PRF"]["N"]);
    for (Driver* device : party_.All()) SearchQuickMatch(*device, "Classic", "Players4");
    while (moment.at == kAsSeated ? !party_[0].Shows("ALL PLAYERS JOINED.") : clock_ < moment.at) {
        ASSERT_LT(clock_, 20) << "the leader seated nobody";
        Step();
    }
    FaultyLink& link = links_[moment.person];
    link.Hold(moment.busy == Busy::SendsLate, moment.busy == Busy::HearsLate);
    for (const double end = clock_ + moment.seconds; clock_ < end;) {
        Step(moment.busy == Busy::Stopped ? moment.person : -1);
    }
    link.Hold(false, false);
    // Within a search's time once the busy one is back, and the time that one left alone waits
    // before it looks for the others again.
    const double bound = clock_ + 25;
    while (!AgreeOnTable(party_.All())) {
        ASSERT_LT(clock_, bound) << "no one table for all";
        Step();
    }
    for (int person = 0; person < kPeople; ++person) {
        for (int other = 0; other < kPeople; ++other) {
            if (other == person) continue;
            EXPECT_TRUE(party_[person].Shows(names[other])) << person << " names no " << other;
        }
    }
}

// At once: the others give up one who answers late, some of them and not all, and the one who
// hears late gives them up too. Later: the leader is busy as it ends the search, or one it leads
// hears its seat list late.
INSTANTIATE_TEST_SUITE_P(
    Busy, BusyPlayerTest,
    testing::Values(Moment{"SecondStoppedAtOnce", 1, Busy::Stopped, 0, 3},
                    Moment{"SecondSendsLateAtOnce", 1, Busy::SendsLate, 0, 3},
                    Moment{"SecondHearsLateAtOnce", 1, Busy::HearsLate, 0, 3},
                    Moment{"ThirdHearsLateAtOnce", 2, Busy::HearsLate, 0, 3},
                    Moment{"LeaderStoppedAsItEndsTheSearch", 0, Busy::Stopped, 1, 3},
                    Moment{"LastHearsLateAsItIsSeated", 3, Busy::HearsLate, kAsSeated, 3}),
    [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

/// A leader goes on seating its channel's table after its command to each player: somebody who
/// came there later may take the player's seat in that list. The player, on its way into the
/// match's room, still hears it, and is seated only by the list that its leader sends in that room.
TEST(BusyLeader, WhoseSeatListInTheChannelComesAfterItsCommandLosesNobody) {
    ServerProcess server;
    Party party(server.Url(), 1);
    Peer leader(server.Url(), "the-secret-of-a-peer-who-leads-the-search");
    const std::string newcomer = ChatIdOf("the-secret-of-one-who-came-to-the-channel-later");
    leader.Join("RandomMatchMaking_1_000");
    SearchQuickMatch(party[0]);
    WaitTogether(
        party.All(), [&] { return !leader.Senders("Q", "D").empty(); }, 10, "the ask");
    const Wire player = leader.Senders("Q", "D")[0];
    leader.Tell(player, Envelope("Q", "D", nullptr));
    WaitTogether(
        party.All(), [&] { return !leader.Heard("R", "D").is_null(); }, 10, "the answer");
    // It passes for a player with the player's own profile.
    const Wire profile = leader.Heard("R", "D");
    leader.Tell(player, Envelope("R", "D", profile));
    AdvanceTogether(party.All(), 0.5);
    const auto seats = [&](const Wire& other) {
        Wire list = {profile, profile};
        list[0].update({{"I", leader.Id()}, {"B", false}, {"M", "1"}});
        list[1].update({{"I", other}, {"B", false}});
        return list;
    };
    leader.Tell(player, Envelope("R", "L", {{"R", "room-of-the-match"}}));
    leader.Publish(Envelope("G", "P", seats(newcomer)));
    leader.Join("room-of-the-match");
    WaitTogether(
        party.All(), [&] { return std::ranges::count(leader.Arrivals(), player) == 2; }, 5,
        "the player in the match's room");
    leader.Publish(Envelope("G", "P", seats(player)));
    WaitTogether(
        party.All(), [&] { return party[0].Shows("ALL PLAYERS JOINED."); }, 5, "the player seated");
}

}  // namespace
}  // namespace orvane::test
