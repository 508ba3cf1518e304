/*
 * Checks that friends who play as a team share the outcome, in a search, in a private room and in
 * challenges. The first fixture seats four people and follows their results and daily tasks; the
 * second has one pair that meets bots. In both, the host invites and starts, and the match is
 * played to its end before the saved data is read.
 */
#include "tests/friends/Friends.h"
#include "tests/items/Holdings.h"

namespace orvane::test {
namespace {

class TwoPairs : public FriendsFixture {
protected:
    // All four start with the same tasks at no progress, so differences afterwards come from the
    // match alone.
    TwoPairs() : FriendsFixture(4) {
        for (Driver* device : party_.All()) {
            device->Prepare({{"DTS", {{"D", {"1a:0:0", "1b:0:0", "1c:0:0", "3b:0:0"}}}}});
        }
    }

    /// The daily tasks that have advanced, as in "1a:1 3b:1 ".
    static std::string TasksDone(Device& device) {
        // The task's name takes two characters and a colon, so the fourth character is the first
        // digit of its progress: "1a:1:0" gives "1a:1 ", while "1b:0:0" is left out.
        std::string done;
        const Json save = device.Save();
        for (const std::string& task : save["DTS"]["D"].get<std::vector<std::string>>()) {
            if (task[3] != '0') done += task.substr(0, 4) + ' ';
        }
        return done;
    }

    Device &cyd_ = party_[2], &dee_ = party_[3];
};

TEST_F(TwoPairs, MeetInASearchAndWinOrLoseTogether) {
    for (const auto& [host, partner] : {std::pair(&ann_, &bob_), std::pair(&cyd_, &dee_)}) {
        // Only the host's list matters for inviting, so the partner's stays empty.
        Befriend(*host, {partner});
        OpenTeamLobby(*host);
        Seat(*host, *partner);
    }
    Press(ann_, "Start");
    Press(cyd_, "Start");
    WaitForDeal(party_.All());
    FinishMatch(party_.All(), 2);
    for (Device* winner : {&ann_, &bob_}) EXPECT_EQ(CountResults(*winner, "Won"), 1);
    for (Device* loser : {&cyd_, &dee_}) EXPECT_EQ(CountResults(*loser, "Lose"), 1);
    // Tasks 1a and 3b move in a searched match, the latter only for the winners, as does 1c; 1b
    // doesn't move at all.
    for (Device* winner : {&ann_, &bob_}) EXPECT_EQ(TasksDone(*winner), "1a:1 1c:1 3b:1 ");
    for (Device* loser : {&cyd_, &dee_}) EXPECT_EQ(TasksDone(*loser), "1a:1 ");
}

TEST_F(TwoPairs, ShareAPrivateRoomInTheSeatsThatTheHostGives) {
    Befriend(ann_, {&bob_, &cyd_, &dee_});
    OpenPrivateRoom(ann_, "Team2v2");
    // The first slot is the seat of the host's partner and the other two are the opponents', so
    // Bob and Dee win against Ann and Cyd.
    Seat(ann_, bob_, "Slot1");
    Invite(ann_, dee_, "Slot2");
    // A seat list goes out while an invitation is still open.
    Seat(ann_, cyd_, "Slot0");
    // Dee hasn't answered yet, and an open invitation holds up the start.
    EXPECT_FALSE(ann_.CanTap("Start"));
    Press(dee_, "Accept");
    Press(dee_, "Ready");
    Press(ann_, "Start");
    WaitForDeal(party_.All());
    FinishMatch(party_.All(), 1);
    for (Device* winner : {&bob_, &dee_}) EXPECT_EQ(CountResults(*winner, "Won"), 1);
    for (Device* loser : {&ann_, &cyd_}) EXPECT_EQ(CountResults(*loser, "Lose"), 1);
    // In a private room the task 1b moves for winners and losers alike, and none of the others
    // does.
    for (Device* player : {&ann_, &bob_, &cyd_, &dee_}) EXPECT_EQ(TasksDone(*player), "1b:1 ");
}

class ChallengingPair : public FriendsFixture {
protected:
    ChallengingPair() : FriendsFixture(2) { Befriend(ann_, {&bob_}); }

    /// Joins the challenge in that row of the tab, and asks for its first match.
    void EnterChallenge(const std::string& tab, int row) {
        ann_.Prepare({{"EVT", {{"ET", {{"U", {"1"}}}}}}});
        ann_.SetWallet(0, 1000);
        ann_.Press("Events");
        ann_.Press(tab);
        // Every row has a control of this name, so the row number picks the challenge.
        ann_.Press("Enter", row);
        ann_.Press("Join");
        ann_.Press("Play");
    }

    // Ann's challenge must gain from the match that her partner won. The key is the challenge's
    // name in the saved data.
    void ExpectBobsWinToCount(const std::string& challenge) {
        // The usual ten seconds are too short for a search that has to fill the table with bots.
        WaitTogether(
            party_.All(), [&] { return ann_.Look().scene == "game4"; }, 40);
        WaitForDeal(party_.All());
        FinishMatch(party_.All(), 2);
        EXPECT_EQ(CountResults(bob_, "Won"), 1);
        LeaveResults(ann_);
        ann_.WaitForScreen("ChallengeUI");
        ann_.Advance(1.5);
        EXPECT_EQ(ann_.Save()["EVT"]["ET"]["C"][0][challenge], Json::array({"1", "0"}));
        // A match of a challenge uses up no room card, even with a friend invited.
        EXPECT_THAT(EventsFrom(ann_, "ItemConsumed_"), testing::IsEmpty());
    }
};

TEST_F(ChallengingPair, PlaysTwoBotsWithoutARoomCard) {
    EnterChallenge("Common", 1);
    ChooseMatch(ann_, "Classic", "");
    ann_.Press("AddBots");
    ann_.Press("RemoveBots");
    // Removing the bots frees only the partner's seat; the other two stay taken.
    EXPECT_FALSE(ann_.CanTap("Slot1") || ann_.CanTap("Slot2")) << "the opponents stay";
    Seat(ann_, bob_);
    Press(ann_, "Start");
    ExpectBobsWinToCount("1");
}

TEST_F(ChallengingPair, PlaysALiveChallengeEvenWhenNoOtherPairComes) {
    EnterChallenge("Live", 0);
    ChooseMatch(ann_, "Classic", "Team2v2");
    Seat(ann_, bob_);
    // Nobody else is on this server, so the search must end with bots as the other pair.
    Press(ann_, "Start");
    ExpectBobsWinToCount("7");
}

}  // namespace
}  // namespace orvane::test
