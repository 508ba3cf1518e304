// From the wait to the prize.

#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {
namespace {

constexpr char kPrizeNotice[] = "Hurray! You've won the public room match reward.";

/// Closes the prize's pop-up; false when none is up.
bool TakePrize(Driver& phone) {
    if (!phone.Shows(kPrizeNotice)) return false;
    phone.Tap("Close");
    return true;
}

// A match that starts well before its 600 seconds are up, followed from the early start through
// the payment to the room's removal. `CreateRoom` puts Person(0) in slot 0 and the others take the
// slot of their own index, so person and slot numbers agree below.
TEST_F(PublicRooms, FourStartEarlyPlayAndArePaid) {
    Gather(4, 600);
    CreateRoom(Person(0));
    for (const int slot : {1, 2, 3}) TakeSlot(Person(slot), slot);
    const std::string room = RoomOf(Person(0));
    // The last to come is the master, and sits in another slot than the first.
    for (const int person : {0, 1, 2}) Press(Person(person), "Show");
    // Three of the four have shown up and the status is still "0", not started. The fourth press
    // is what brings on the deal.
    EXPECT_EQ(Document(room).at("Z"), "0");
    Press(Person(3), "Show");

    WaitForDeal(All());
    // The lobby's entry goes with the start, while the room's own document has to stay on to take
    // the result.
    EXPECT_TRUE(Listed().empty());
    for (Driver* phone : All()) EXPECT_EQ(phone->Coins(), kPurse - kFee);
    FinishMatch(All(), 1);
    // Slots are stored as strings. Slot 1 wins together with slot 3, the partner across the table.
    EXPECT_THAT(Document(room).at("W"), testing::UnorderedElementsAre("1", "3"));

    for (const int loser : {0, 2}) EXPECT_FALSE(Person(loser).Shows(kPrizeNotice));
    for (const int winner : {1, 3}) {
        EXPECT_TRUE(TakePrize(Person(winner)));
        // With the match's own earnings.
        EXPECT_GE(Person(winner).Coins() - (kPurse - kFee), kPrize);
    }
    for (Driver* phone : All()) LeaveResults(*phone);
    // Lets what leaving set off reach the server before the document is looked up.
    AdvanceTogether(All(), 1);
    EXPECT_TRUE(Document(room).is_null());
    for (Driver* phone : All()) {
        EXPECT_EQ(RoomOf(*phone), "");
        EXPECT_FALSE(phone->CanTap("PublicRoom"));
    }
}

TEST_F(PublicRooms, OneStartsOnTheCountdownWithBotsAndPaysForARematch) {
    Gather(1, 20);
    Device& ann = Person(0);
    CreateRoom(ann);
    const std::string room = RoomOf(ann);
    // The list hands over to the room by itself.
    WaitForText(ann, "STARTING IN.. 14");
    EXPECT_FALSE(ann.CanTap("Leave"));
    LoseMatch(ann);
    // One player and three bots make four hands.
    EXPECT_EQ(ann.State()["match"]["hands"].size(), 4u);
    EXPECT_FALSE(ann.Shows(kPrizeNotice));

    CollectRewards(ann);
    // 249 coins, one short of the fee, so the rematch is refused.
    ann.SetWallet(0, kFee - 1);
    Press(ann, "PlayAgain");
    EXPECT_TRUE(ann.Shows("NOT ENOUGH COINS"));
    Press(ann, "No");
    ann.SetWallet(0, kPurse);
    Press(ann, "PlayAgain");
    // The rematch runs in the same document, which goes back to the status "1". Starting again
    // clears the winners and collectors of the lost match, so the result below belongs to this
    // one.
    ann.WaitUntil([&] { return Document(room).at("Z") == "1"; });
    ann.Advance(1);
    WinMatch(ann);
    // Paid as its notice shows, in the same save that forgets what the room owes.
    EXPECT_TRUE(ann.Shows(kPrizeNotice));
    // 1000 - 250 + 500 = 1250. The comparison is exact, so the loss before and the rematch fee
    // must leave no other trace.
    EXPECT_EQ(ann.Coins(), kPurse - kFee + kPrize);

    // The room counts the prize as collected, and the device dies before the notice is closed.
    ann.Kill();
    Reopen(ann);
    // The result is ignored on purpose: the notice may or may not be up again, and either will do.
    // What counts is that the coins below don't grow by another 500.
    TakePrize(ann);
    ann.Advance(1);
    EXPECT_TRUE(Document(room).is_null());
    ann.Kill();
    Reopen(ann);
    EXPECT_FALSE(ann.Shows(kPrizeNotice));
    EXPECT_EQ(ann.Coins(), kPurse - kFee + kPrize);
}

TEST_F(PublicRooms, ACrashedPlayerComesBackIntoTheMatch) {
    Gather(2, 35);
    Device &ann = Person(0), &bob = Person(1);
    CreateRoom(ann);
    // Slot 2 is the partner's seat to slot 0, so the one win further down pays both of them.
    TakeSlot(bob, 2);
    WaitForDeal(All());

    bob.Kill();
    Reopen(bob, 120);
    for (const char* control : {"PublicRoom", "Enter"}) Press(bob, control);
    // The returning device needs time to catch up. The match may only be finished once both show
    // the same table.
    PlayUntil(All(), [&] { return AgreeOnTable(All()); });
    FinishMatch(All(), 0);
    for (Device* phone : {&ann, &bob}) {
        EXPECT_TRUE(phone->Shows(kPrizeNotice));
        Reopen(*phone);
        EXPECT_FALSE(phone->Shows(kPrizeNotice));
        // Checked after another start of the app, so the 1250 coins must have come from the save,
        // and the notice must not pay a second time.
        EXPECT_EQ(phone->Coins(), kPurse - kFee + kPrize);
    }
}

TEST_F(PublicRooms, ThoseWhoMissedTheMatchCollectTheirResultLater) {
    Gather(3, 35);
    Device &ann = Person(0), &opponent = Person(1), &partner = Person(2);
    CreateRoom(ann);
    for (const int slot : {1, 2}) TakeSlot(Person(slot), slot);
    const std::string room = RoomOf(ann);
    opponent.Quit();
    partner.Kill();
    WinMatch(ann);
    LeaveResults(ann);
    EXPECT_EQ(RoomOf(ann), "");
    // Ann has collected, so her slot is on the list. The document outlives her because two members
    // have yet to fetch their result.
    EXPECT_EQ(Document(room).at("C"), wire::Json::array({"0"}));

    Reopen(partner, 3600);
    Press(partner, "PublicRoom");
    EXPECT_TRUE(partner.Shows("YOU WON!"));
    // Killed while the result is still on the screen, so the prize must have been saved by the
    // time it is shown, without waiting for a tap.
    partner.Kill();
    Reopen(partner, 3600);
    EXPECT_FALSE(partner.CanTap("PublicRoom"));
    EXPECT_EQ(partner.Coins(), kPurse - kFee + kPrize);

    Reopen(opponent, 3600);
    Press(opponent, "PublicRoom");
    EXPECT_TRUE(opponent.Shows("YOU LOST!"));
    Press(opponent, "Done");
    EXPECT_EQ(opponent.Coins(), kPurse - kFee);
    // The loser gets nothing but still counts as a collector. The last of the three takes the
    // document away.
    EXPECT_TRUE(Document(room).is_null());
}

TEST_F(PublicRooms, ALateMemberCanStillStartButNotEnterADesertedMatch) {
    Gather(1, 600);
    Device& ann = Person(0);
    CreateRoom(ann);
    const std::string room = RoomOf(ann);
    // Due five seconds ago, as far as the room's own document goes.
    wire::Json overdue = Document(room);
    // `S` is a time in milliseconds, kept as text. The wait is 600'000 of them, so going back by
    // 605'000 puts the start five seconds into the past.
    overdue["S"] = std::to_string(std::stoll(overdue.value("S", "")) - 605'000);
    Store(room, overdue);
    for (const char* control : {"Show", "Start"}) Press(ann, control);
    WaitForDeal(All());

    Reopen(ann, 60);
    // The only player has been gone from the running match, so nobody is left to enter it with.
    // The room is removed and the fee is not returned.
    for (const char* control : {"PublicRoom", "Enter"}) Press(ann, control);
    WaitForText(ann, "ROOM WAS DELETED");
    ann.Advance(0.5);
    EXPECT_TRUE(Document(room).is_null());
    EXPECT_EQ(ann.Coins(), kPurse - kFee);
}

TEST_F(PublicRooms, AMasterWhoClosesTheLoadingScreenHoldsNobodyUp) {
    Gather(2, 35);
    Device &ann = Person(0), &bob = Person(1);
    CreateRoom(ann);
    TakeSlot(bob, 1);
    // Bob goes back to the main menu by way of the list and keeps his seat, so the room still
    // counts on him when it starts.
    for (const char* control : {"Close", "Close"}) Press(bob, control);
    WaitForText(ann, "LOADING... 4", 40);
    Press(ann, "Close");
    for (const char* control : {"PublicRoom", "Enter"}) Press(bob, control);
    WaitForText(bob, "ROOM WAS DELETED");
}

TEST_F(PublicRooms, NobodyIsPaidTwice) {
    Gather(2, 600);
    Device &ann = Person(0), &bob = Person(1);
    CreateRoom(ann);
    TakeSlot(bob, 2);
    // Ann's slot is among the collectors; Bob was paid, but his report never reached the room.
    const std::string name = RoomOf(ann);
    // The device's own note that it has taken this room's result. It has to be enough by itself,
    // since slot 2 is missing from the collectors written below.
    bob.Prepare(Json::object(), {{"PublicRoomResultTaken", name}});
    for (Driver* phone : All()) Press(*phone, "Show");
    wire::Json room = Document(name);
    room.update({{"Z", "2"}, {"W", wire::Json::array({"0", "2"})}, {"C", {"0"}}});
    Store(name, room);

    WaitForText(bob, "YOU WON!");
    AdvanceTogether(All(), 1);
    // Both slots are among the winners, and still each purse stays at 750: Ann is held back by the
    // room's list, Bob by his device's note.
    for (Driver* phone : All()) EXPECT_EQ(phone->Coins(), kPurse - kFee);
    EXPECT_TRUE(Document(name).is_null());
}

}  // namespace
}  // namespace orvane::test
