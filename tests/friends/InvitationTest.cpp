/*
 * Plays out what can become of an invitation between two friends: rejection, expiry, replacement,
 * a seat that is left, a closed room and a lost connection. Ann is mostly the host and Bob the
 * guest. Besides the screens, the tests check the recorded events and the number of room cards,
 * which are held as items of kind H. Ten of them at the end mean that none was spent.
 */
#include "tests/friends/Friends.h"
#include "tests/items/Holdings.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class Invitations : public FriendsFixture {
protected:
    Invitations() : FriendsFixture(2) {
        // Each device keeps its own list, so the friendship is entered on both sides.
        Befriend(ann_, {&bob_});
        Befriend(bob_, {&ann_});
    }

    void AwaitFreeSeat() { AwaitControl(ann_, "Slot0"); }
};

TEST_F(Invitations, OneThatIsRejectedExpiresOrIsLeftFreesTheSeat) {
    // The angle brackets must be gone in the invitation, which shows "bAnn", so that a name can't
    // act as markup.
    ann_.Prepare({{"PRF", {{"N", "<b>Ann"}}}});
    OpenTeamLobby(ann_);
    EXPECT_TRUE(ann_.CanTap("Start"));

    Invite(ann_, bob_);
    EXPECT_TRUE(bob_.Shows("bAnn has invited you to play Online - Jokers - 2v2 game."));
    EXPECT_TRUE(ann_.Shows("PLAYERS NOT READY"));
    Press(bob_, "Reject");
    AwaitFreeSeat();
    EXPECT_TRUE(ann_.CanTap("Start"));

    Invite(ann_, bob_);
    // Waits for the last second of the countdown: the seat is still taken then and becomes free
    // without any tap.
    Await(bob_, "REJECT (1s)");
    EXPECT_FALSE(ann_.CanTap("Slot0"));
    AwaitFreeSeat();

    Seat(ann_, bob_);
    AwaitControl(ann_, "Start");
    // A second press on Ready takes it back, and the host can't start any more.
    Press(bob_, "Ready");
    Await(ann_, "PLAYERS NOT READY");
    Press(bob_, "Close");
    AwaitFreeSeat();
    // One each for the rejected, the expired and the abandoned invitation.
    EXPECT_EQ(EventsFrom(bob_, "InvitationRejected_").size(), 3);

    Seat(ann_, bob_);
    Press(ann_, "Close");
    Await(bob_, "Host has closed the game.");
    Press(bob_, "Yes");
    AwaitControl(bob_, "SinglePlayer");
}

TEST_F(Invitations, ASecondOneFromTheSameHostReplacesTheFirst) {
    OpenPrivateRoom(ann_);
    Invite(ann_, bob_);
    Press(ann_, "Close");
    // Closing the room leads back to a screen where Private is at hand, so the helper that starts
    // from the main menu doesn't fit here.
    for (const char* control : {"Private", "Create"}) ann_.Press(control);
    ChooseMatch(ann_, "Classic", "Players2");
    // The first invitation was never answered. Accepting must lead to the new room, and replacing
    // the old one doesn't count as a rejection.
    Seat(ann_, bob_);
    AwaitControl(ann_, "Start");
    EXPECT_THAT(EventsFrom(bob_, "InvitationRejected_"), testing::IsEmpty());
}

TEST_F(Invitations, AHostWhosePartnerGivesUpTheSearchPlaysBots) {
    OpenTeamLobby(ann_);
    Seat(ann_, bob_);
    Press(ann_, "Start");
    Await(bob_, "QUICK MATCH");
    Press(bob_, "Close");
    // Bob has left the search, so it takes longer than the usual ten seconds until the table is
    // full.
    Await(ann_, "All players joined.", 40);
    WinMatch(ann_);
    EXPECT_EQ(CountResults(ann_, "Won"), 1);
}

TEST_F(Invitations, APlayerLeavesAMatchForOneOnlyAfterSayingSo) {
    StartMatch(bob_);
    OpenPrivateRoom(ann_);
    Invite(ann_, bob_);
    Press(bob_, "Accept");
    Await(bob_, "JOIN OTHER GAME?");
    Press(bob_, "No");
    // Declining to leave the match also gives the seat back to the host.
    AwaitFreeSeat();
    EXPECT_EQ(bob_.Look().scene, "game2");

    // The second invitation arrives while the match is paused.
    Press(bob_, "Pause");
    Invite(ann_, bob_);
    Press(bob_, "Accept");
    Press(bob_, "Yes");
    Await(bob_, "PRESS READY");
    EXPECT_EQ(bob_.Look().scene, "menu");
}

TEST_F(Invitations, AHostWhoFollowsAnotherKeepsTheSeatThere) {
    OpenPrivateRoom(bob_);
    OpenPrivateRoom(ann_);
    Seat(ann_, bob_);
    // Bob gave up his own room to follow Ann. This second lets the end of that room take effect,
    // which must not cost him his new seat.
    AdvanceTogether(party_.All(), 1);
    Press(ann_, "Start");
    WaitForDeal(party_.All());
    EXPECT_EQ(Held(bob_, 'H'), 10);
}

TEST_F(Invitations, APrivateRoomTakesOneCardWhenItsMatchStarts) {
    OpenPrivateRoom(ann_);
    Seat(ann_, bob_);
    Press(ann_, "Close");
    Await(bob_, "GAME CLOSED");
    Press(bob_, "Yes");
    Press(ann_, "Close");
    // Closing a room before its match starts costs nothing.
    EXPECT_EQ(Held(ann_, 'H'), 10);

    OpenPrivateRoom(ann_);
    Seat(ann_, bob_);
    Press(bob_, "Close");
    AwaitFreeSeat();
    EXPECT_FALSE(ann_.CanTap("Start"));

    Seat(ann_, bob_);
    Press(ann_, "Start");
    WaitForDeal(party_.All());
    EXPECT_FALSE(ann_.CanTap("AddFriend1")) << "they are friends already";
    FinishMatch(party_.All(), 1);
    EXPECT_EQ(CountResults(ann_, "Lose"), 1);
    EXPECT_EQ(CountResults(bob_, "Won"), 1);
    // Only the host pays, and only once, although the room was opened twice and the guest seated
    // three times.
    EXPECT_THAT(EventsFrom(ann_, "ItemConsumed_"), ElementsAre("ItemConsumed_RoomCard"));
    EXPECT_THAT(EventsFrom(bob_, "ItemConsumed_"), testing::IsEmpty());
}

TEST_F(Invitations, ALostConnectionEndsTheRoomButNotTheFriendship) {
    OpenPrivateRoom(ann_);
    Seat(ann_, bob_);
    // Cuts both connections at once, and the restarted server knows nothing of the room.
    server_.Restart();
    for (Driver* device : party_.All()) {
        Await(*device, "DISCONNECTED!");
        Press(*device, "Yes");
    }
    // Leaves time to connect again before the friend is looked for.
    AdvanceTogether(party_.All(), 5);
    OpenTeamLobby(bob_);
    Await(bob_, "Ann");
    EXPECT_EQ(Held(ann_, 'H'), 10);
}

TEST_F(Invitations, AHostWithoutACardBuysOneAndPlaysTheSeatedBots) {
    bob_.Quit();
    Hold(ann_, {"H0"});
    // Exactly the price of one card, as no cash is left after the purchase.
    ann_.SetWallet(500, 0);
    for (const char* control : {"MultiPlayer", "Private", "Create"}) ann_.Press(control);
    EXPECT_TRUE(ann_.Shows("NO ROOM CARD"));
    for (const char* control : {"Yes", "Purchase", "Create"}) ann_.Press(control);
    ChooseMatch(ann_, "Classic", "Players4");
    EXPECT_EQ(ann_.Cash(), 0);

    ann_.Press("AddBots");
    ann_.Press("RemoveBots");
    EXPECT_TRUE(ann_.Shows("PLAYERS NOT READY"));
    ann_.Press("AddBots");
    Await(ann_, "NO FRIENDS ONLINE");
    std::vector<std::string> bots = ann_.Look().texts;
    // Keeps the three bots' names, to check that the same ones sit at the table later.
    std::erase_if(bots, [](const std::string& text) { return !text.starts_with("Bot"); });
    ASSERT_EQ(bots.size(), 3);

    ann_.Press("Start");
    WaitForDeal({&ann_});
    EXPECT_THAT(ann_.Look().texts, testing::IsSupersetOf(bots));
    // The card just bought was spent when the match started.
    EXPECT_EQ(Held(ann_, 'H'), 0);
}

}  // namespace
}  // namespace orvane::test
