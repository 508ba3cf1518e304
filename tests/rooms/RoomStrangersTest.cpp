// What strangers can do to a room whose channels' names the lobby shows to all.

#include "tests/fixtures/Peer.h"
#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {
namespace {

/// A silent stranger sits in the room's channel for the early start, and another in its match's
/// channel, both before any member; the second names itself master again and again and sends seat
/// lists that put itself in a member's place.
TEST_F(PublicRooms, StrangersInItsChannelsNeitherHoldUpNorSeatNorDropItsMatch) {
    Gather(2, 30);
    Device &ann = Person(0), &bob = Person(1);
    CreateRoom(ann);
    const std::string room = RoomOf(ann);
    Peer waiter(server_.Url(), "a-stranger-in-the-waiting-channel");
    Peer squatter(server_.Url(), "a-stranger-in-the-match-channel");
    waiter.Join(room + "_temp");
    squatter.Join(room);
    TakeSlot(bob, 2);

    Wire forged;
    bool hasAsked = false;
    double nextForgery = 0, elapsed = 0;
    const auto forge = [&] {
        const Wire members = squatter.Arrivals();
        if (!members.empty() && !std::exchange(hasAsked, true))
            squatter.Tell(members[0], Envelope("Q", "D", nullptr));
        if (forged.is_null() && !squatter.Heard("R", "D").is_null()) {
            Wire seat = squatter.Heard("R", "D");
            seat.update({{"N", "Forger"}, {"B", false}});
            forged = {seat, seat, seat, seat};
            forged[0].update({{"I", squatter.Id()}, {"M", "1"}});
            for (size_t i = 1; i < 4; ++i) forged[i].update({{"I", "forged-" + std::to_string(i)}});
            forged[2]["I"] = members[0];
        }
        if ((elapsed += 0.1) < nextForgery) return;
        nextForgery = elapsed + 1;
        squatter.Publish(Envelope("G", "M", Wire::object()));
        if (!forged.is_null()) squatter.Publish(Envelope("G", "P", forged));
    };
    WaitTogether(
        All(),
        [&] {
            forge();
            return !TableOf(ann).is_null() && !TableOf(bob).is_null();
        },
        60, "the deal");
    EXPECT_TRUE(AgreeOnTable(All()));
    EXPECT_EQ(TableOf(ann)["hands"].size(), 4u) << "the free slots are bots'";

    // Long past the time in which a silent master's seat is taken over.
    AdvanceTogether(All(), 30);
    for (Driver* phone : All()) {
        EXPECT_TRUE(phone->Look().scene.starts_with("game")) << phone->Look().scene;
        EXPECT_FALSE(phone->Shows("Forger"));
    }
    EXPECT_FALSE(forged.is_null()) << "the squatter never got a profile to forge with";
    WaitTogether(
        All(), [&] { return AgreeOnTable(All()); }, 30, "one table");
}

/// A stranger makes the match's channel first, for nobody but itself. That cannot be helped, but
/// the player is not left loading for ever.
TEST_F(PublicRooms, AStrangerWhoLocksItsMatchChannelSendsThePlayerBackToTheRoomsScreen) {
    Gather(1, 20);
    Device& ann = Person(0);
    CreateRoom(ann);
    Peer squatter(server_.Url(), "a-stranger-who-locks-the-match-channel");
    squatter.Join(RoomOf(ann), 1);
    WaitForText(ann, "LOADING...", 30);
    WaitForText(ann, "ENTER ROOM", 20);
}

}  // namespace
}  // namespace orvane::test
