// A master that drops out of its match after the deal, for about as long as the other waits before
// it takes over or for as long as the other takes to win and leave, and then comes back: the
// devices settle on one master, and the match pays one winner.

#include <gtest/gtest.h>

#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

enum class Lapse { Cut, Silent, Stall };

struct Case {
    Lapse lapse;
    double seconds;
    /// The seat, as the master numbers them, that wins at its next draw.
    int winner;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
    const char* lapses[] = {"Cut", "Silent", "Stall"};
    return lapses[int(info.param.lapse)] + std::to_string(int(info.param.seconds)) + "Seat" +
           std::to_string(info.param.winner);
}

class MasterLapse : public testing::Test {
protected:
    void SetUp() override {
        for (int person = 0; person < 2; ++person) links_.emplace_back(server_.Url());
        party_.emplace(std::vector{links_[0].Url(), links_[1].Url()});
        // The first to search is the master.
        party_->StartQuickMatch();
    }

    /// Plays the seats of the devices that run, and answers their notices as a player would.
    void Play(const std::vector<Driver*>& devices, double seconds) {
        for (; seconds > 0; seconds -= 0.25) {
            for (Driver* device : devices) {
                if (device->Shows("DISCONNECTED!")) device->Try({{"do", "tap"}, {"name", "Yes"}});
                PlayMove(*device);
            }
            AdvanceTogether(devices, 0.25);
        }
    }

    void PlayUntil(const std::function<bool()>& condition, double seconds) {
        for (; !condition() && seconds > 0; seconds -= 0.25) Play(party_->All(), 0.25);
    }

    void Inflict(const Case& lapse) {
        switch (lapse.lapse) {
            case Lapse::Cut:
                links_[0].Cut();
                Play(party_->All(), lapse.seconds);
                links_[0].Mend();
                break;
            case Lapse::Silent:
                links_[0].Hold(true, true);
                Play(party_->All(), lapse.seconds);
                links_[0].Hold(false, false);
                break;
            case Lapse::Stall:
                Play({&other()}, lapse.seconds);
                break;
        }
    }

    /// Both show one table between two turns, and take the same device for its master.
    bool Agree() {
        const Json mine = master().State()["match"], theirs = other().State()["match"];
        const Json table = TableOf(master());
        return !table.is_null() && table == TableOf(other()) && table["hands"][0].size() == 10 &&
               table["hands"][1].size() == 10 && mine["master"] == theirs["master"] &&
               !mine["master"].get<std::string>().empty();
    }

    Device& master() { return (*party_)[0]; }
    Device& other() { return (*party_)[1]; }

    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
};

class TwoMasters : public MasterLapse, public testing::WithParamInterface<Case> {};

TEST_P(TwoMasters, SettleOnOneAndTheMatchPaysOneWinner) {
    const Case lapse = GetParam();
    // From the start of the other's turn, so that each device times out the other's seat.
    PlayUntil([&] { return master().State()["match"]["active"] == 1; }, 30);
    Inflict(lapse);
    PlayUntil([&] { return Agree(); }, 60);
    ASSERT_TRUE(Agree());

    master().Do({{"do", "rig"}, {"seat", lapse.winner}});
    other().Do({{"do", "rig"}, {"seat", 1 - lapse.winner}});
    const auto isOver = [&] { return IsMatchOver(master()) && IsMatchOver(other()); };
    PlayUntil(isOver, 120);
    // Long enough for a second result to come.
    Play(party_->All(), 4);
    EXPECT_TRUE(isOver());
    int winners = 0;
    for (Driver* device : party_->All()) {
        EXPECT_EQ(CountResults(*device, "Won") + CountResults(*device, "Lose"), 1);
        winners += CountResults(*device, "Won");
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(MasterLapse, ThatFindsTheRoomLeftAfterTheOtherWonEndsItsMatchWithANotice) {
    other().Do({{"do", "rig"}, {"seat", 0}});
    master().Do({{"do", "rig"}, {"seat", 1}});
    links_[0].Cut();
    for (double waited = 0; !IsMatchOver(other()) && waited < 60; waited += 0.25) {
        Play({&other()}, 0.25);
    }
    ASSERT_TRUE(IsMatchOver(other()));
    LeaveResults(other());
    links_[0].Mend();
    // Played on against a bot, its own match could pay a second winner.
    const std::string notice = "Game has ended. Please start new game.";
    PlayUntil([&] { return master().Shows(notice) || IsMatchOver(master()); }, 240);
    EXPECT_TRUE(master().Shows(notice));
    EXPECT_EQ(master().Look().scene, "menu");
    Play(party_->All(), 2);
    EXPECT_EQ(CountResults(master(), "Won") + CountResults(master(), "Lose"), 0);
    EXPECT_EQ(CountResults(master(), "Won") + CountResults(other(), "Won"), 1);
}

// A copy of the match that has gone another way than the room's, as a stale or hostile state
// would leave it, plays on while the other sits at its results. Played on, it would time out the
// silent seat, take over and win a match of its own; it takes the room's result instead.
TEST_F(MasterLapse, ThatGoesOnWhileTheOtherSitsAtItsResultsTakesTheOthersResult) {
    // Moves of the master's alone, with both devices running.
    const auto masterPlays = [&](const std::function<bool()>& condition, double seconds) {
        for (; !condition() && seconds > 0; seconds -= 0.25) {
            PlayMove(master());
            AdvanceTogether(party_->All(), 0.25);
        }
    };
    // Asked for its draw.
    const auto isOwnTurn = [](Driver& device) {
        const Json match = device.State()["match"];
        return !match.is_null() && match["active"] == 0 && match["hands"][0].size() == 10 &&
               device.CanTap("AutoPlay");
    };
    PlayUntil([&] { return isOwnTurn(master()); }, 30);
    // On the master alone: the other's copy parts from the room's at the master's next move.
    master().Do({{"do", "rig"}, {"seat", 0}});
    masterPlays([&] { return IsMatchOver(master()); }, 60);
    ASSERT_TRUE(IsMatchOver(master()));
    const auto hasEnded = [&] { return IsMatchOver(other()) || other().Look().scene == "menu"; };
    masterPlays([&] { return hasEnded() || isOwnTurn(other()); }, 90);
    // A win of its own at its next move, unless it has taken the room's end by then.
    if (!hasEnded()) other().Do({{"do", "rig"}, {"seat", 0}});
    PlayUntil(hasEnded, 120);
    Play(party_->All(), 4);

    EXPECT_EQ(CountResults(master(), "Won"), 1);
    EXPECT_EQ(CountResults(other(), "Won"), 0);
    EXPECT_EQ(CountResults(other(), "Lose"), 1);
    EXPECT_EQ(TableOf(other()), TableOf(master()));
}

// The other takes over 12 s after the master's turn timer, so some 28 s after the lapse begins.
INSTANTIATE_TEST_SUITE_P(Lapses, TwoMasters,
                         testing::Values(Case{Lapse::Cut, 13, 0}, Case{Lapse::Cut, 30, 1},
                                         Case{Lapse::Silent, 26, 0}, Case{Lapse::Silent, 30, 0},
                                         Case{Lapse::Silent, 30, 1}, Case{Lapse::Silent, 34, 1},
                                         Case{Lapse::Stall, 13, 0}, Case{Lapse::Stall, 30, 1}),
                         Name);

}  // namespace
}  // namespace orvane::test
