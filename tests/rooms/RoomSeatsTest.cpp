// Taking, keeping and giving up a seat.

#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {
namespace {

TEST_F(PublicRooms, AreForRegisteredPlayers) {
    Device guest;
    guest.ReachMenu();
    guest.Press("MultiPlayer");
    guest.Press("Public");
    EXPECT_TRUE(guest.Shows("REGISTRATION REQUIRED"));
    guest.Press("Yes");
    guest.WaitForScreen("RegistrationUI");
}

// Both devices show the slot as free when they tap it, so the server has to decide. The loser must
// come out without a seat and without having paid.
TEST_F(PublicRooms, OfTwoWhoRaceForASlotOneSitsAndPays) {
    Gather(3, 600);
    Device &host = Person(0), &winner = Person(1), &loser = Person(2);
    CreateRoom(host);
    OpenList(winner);
    OpenList(loser);
    // The loser's device stands still meanwhile, and so still shows the slot as free.
    winner.Press("Slot1");
    loser.Press("Slot1");
    AdvanceTogether(All(), 0.5);

    EXPECT_EQ(winner.Coins(), kPurse - kFee);
    EXPECT_EQ(loser.Coins(), kPurse);
    EXPECT_EQ(RoomOf(loser), "");
    // A seat is written to the lobby's entry and to the room's own document, so both must agree on
    // who won it.
    for (const wire::Json& room : {Listed().at(0), Document(RoomOf(host))}) {
        EXPECT_EQ(room.at("P").size(), 2u);
        EXPECT_EQ(room.at("P").at("1").at("P").at("N"), "Bobby");
    }
    EXPECT_THAT(loser.State()["notified"].dump(), testing::HasSubstr("Annie opened a public room"));
    EXPECT_THAT(host.State()["notified"].dump(), testing::HasSubstr("Bobby joined your room"));

    loser.SetWallet(0, kFee - 1);
    Press(loser, "Slot3");
    EXPECT_TRUE(loser.Shows("You don't have enough coins to join this room."));
    Press(loser, "No");
    // Exactly the fee is enough: 250 coins go down to 0.
    loser.SetWallet(0, kFee);
    Press(loser, "Slot3");
    EXPECT_EQ(loser.Coins(), 0);
    EXPECT_EQ(RoomOf(loser), RoomOf(host));
    // Whoever has a seat cannot take a second one.
    EXPECT_FALSE(loser.CanTap("Slot2"));
}

TEST_F(PublicRooms, ASeatOutlastsACrashAndIsLeftWithoutARefund) {
    Gather(2, 600);
    Device &host = Person(0), &guest = Person(1);
    CreateRoom(host);
    TakeSlot(guest, 2);
    const std::string room = RoomOf(host);

    guest.Kill();
    Reopen(guest);
    // The app was killed right after the seat was taken, and the payment is in the save already.
    EXPECT_EQ(guest.Coins(), kPurse - kFee);
    for (const char* control : {"PublicRoom", "Leave", "Yes"}) Press(guest, control);
    AdvanceTogether(All(), 0.5);
    EXPECT_FALSE(guest.CanTap("PublicRoom"));
    EXPECT_EQ(Document(room).at("P").size(), 1u);
    EXPECT_EQ(Listed().at(0).at("P").size(), 1u);

    // Out by way of the menu's badge, while the device still remembers the lobby's entry.
    for (const char* control : {"Close", "Close", "PublicRoom", "Leave", "Yes"}) {
        Press(host, control);
    }
    AdvanceTogether(All(), 0.5);
    // The last member takes the room's document and its lobby entry along.
    EXPECT_TRUE(Document(room).is_null());
    EXPECT_TRUE(Listed().empty());
    for (Device* phone : {&host, &guest}) {
        EXPECT_EQ(phone->Coins(), kPurse - kFee);
        EXPECT_EQ(RoomOf(*phone), "");
    }
}

TEST_F(PublicRooms, WithoutTheServerNothingIsTakenAndLeavingCanBeTriedAgain) {
    Gather(2, 600);
    Device &host = Person(0), &guest = Person(1);
    CreateRoom(host);
    OpenList(guest);
    server_.Kill();
    Press(guest, "Slot1");
    for (const char* control : {"Leave", "Yes"}) Press(host, control);
    WaitForText(host, "FAILED!", 30);
    // The tap changed nothing: the purse is whole and the slot can still be tapped.
    EXPECT_EQ(guest.Coins(), kPurse);
    EXPECT_TRUE(guest.CanTap("Slot1"));

    server_.Restart();
    // The first Yes answers the notice of failure, and only then can leaving be tried again from
    // the start.
    for (const char* control : {"Yes", "Leave", "Yes"}) Press(host, control);
    WaitForText(host, "CREATE ROOM", 30);
    WaitForText(guest, "FREE", 30);
}

TEST_F(PublicRooms, AnUnreadableEntryHidesNoOther) {
    Gather(1, 600);
    Device& ann = Person(0);
    OpenList(ann);
    EXPECT_TRUE(ann.Shows("FREE") && ann.Shows("10:00"));
    // A slot in the free room costs nothing, so the purse stays at 1000. The tap also puts the
    // entry into the lobby that is copied below.
    Press(ann, "Slot3");
    EXPECT_EQ(ann.Coins(), kPurse);

    wire::Json entries = Listed();
    wire::Json broken = entries[0], foreign = entries[0];
    broken.update({{"N", "broken"}, {"R", "much"}});
    foreign.update({{"N", "foreign"}, {"T", "<b>Eve"}, {"G", "020"}});
    // The copy has Ann in slot 3. Without another id there, the foreign room would count as hers
    // too.
    foreign["P"]["3"]["I"] = "somebody else";
    // The unreadable entries come first, so a reader that gave up on them would show neither of
    // the two good rooms.
    Store("rooms_lobby", {{"LBS", {7, broken, foreign, entries[0]}}});
    WaitForText(ann, "Eve: CLASSIC");
    EXPECT_TRUE(ann.Shows("Annie: JOKERS"));

    for (const char* control : {"Leave", "Yes"}) Press(ann, control);
    WaitForText(ann, "CREATE ROOM");
    EXPECT_FALSE(ann.Shows("Annie: JOKERS"));
}

TEST_F(PublicRooms, RemindAndThenCloseOnAPlayerWhoStaysAway) {
    Gather(1, 380);
    Device& ann = Person(0);
    CreateRoom(ann);
    const std::string room = RoomOf(ann);
    const auto isReminded = [&] {
        return ann.State()["notified"].dump().find("Don't miss your MATCH!") != std::string::npos;
    };
    ann.Advance(10);
    // From here the app is in the background, and the reminder has to come without the player.
    ann.Do({{"do", "pause"}});
    ann.Advance(65);
    // About 75 of the 380 seconds are over, which leaves some 305. Seven seconds later about 298
    // are left, so the reminder is due in between.
    EXPECT_FALSE(isReminded());
    ann.Advance(7);
    EXPECT_TRUE(isReminded());

    Reopen(ann, 3600);
    WaitForText(ann, "ENTER");
    Press(ann, "PublicRoom");
    WaitForText(ann, "ROOM WAS DELETED");
    // No match was played, so none may be reported as ended, and there is nothing left to leave.
    EXPECT_FALSE(ann.Shows("MATCH ENDED") || ann.CanTap("Leave"));
    EXPECT_TRUE(Document(room).is_null());
    EXPECT_EQ(ann.Coins(), kPurse - kFee);
}

}  // namespace
}  // namespace orvane::test
