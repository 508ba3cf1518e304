// A lobby that anybody signed in can stuff with rooms.

#include "tests/rooms/PublicRoomTest.h"
#include "tests/support/CrowdedLobby.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

/// The index of each headline that the list shows, in its order.
std::vector<int> RoomsShown(Driver& phone) {
    std::vector<int> shown;
    for (const std::string& text : phone.Look().texts) {
        if (text.starts_with("Room ")) shown.push_back(std::stoi(text.substr(5, 4)));
    }
    return shown;
}

TEST_F(PublicRooms, AThousandListedRoomsOpenCheaplyAndStayInOrderWhileScrolled) {
    Gather(1, 60);
    Device& annie = Person(0);
    Store("rooms_lobby", CrowdedLobby(1000, std::chrono::sys_days(2030y / 6 / 12) + 10h));
    const double before = annie.Running().ResidentMegabytes();
    OpenList(annie);
    WaitForText(annie, "TAP ON ANY EMPTY SLOT TO JOIN");
    EXPECT_LT(annie.Running().ResidentMegabytes() - before, 20);
    const std::vector<int> first = RoomsShown(annie);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LE(first.size(), 5u) << "only the cards in view exist";

    // Flung a long way down, the cards show the rooms that are there, one after the other.
    for (int fling = 0; fling < 5; ++fling) {
        annie.Drag("Slot0", {{0, -300}, {0, -900}, {0, -1500}});
        annie.Advance(2);
    }
    const std::vector<int> shown = RoomsShown(annie);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_GT(shown.front(), 5);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);

    // And a seat taken there is a seat of the room on that card.
    annie.Tap("Slot0", 1);
    annie.Advance(1);
    const std::string title = RoomTitle(shown[1]);
    for (const wire::Json& room : Listed()) {
        if (room.at("P").contains("0")) {
            EXPECT_EQ(room.at("T"), title);
        }
    }
    EXPECT_EQ(RoomOf(annie), "room-" + std::to_string(shown[1]));

    // Her room hands over to its own screen in time, though its card is far out of view.
    wire::Json rooms = Listed();
    const auto own = std::ranges::find(rooms, wire::Json(RoomOf(annie)),
                                       [](const wire::Json& room) { return room.at("N"); });
    const wire::Json moved = *own;
    rooms.erase(own);
    rooms.push_back(moved);
    Store("rooms_lobby", {{"LBS", rooms}});
    annie.Advance(1);
    EXPECT_THAT(RoomsShown(annie), testing::Not(testing::Contains(shown[1])));
    WaitForText(annie, "STARTING IN.. 14", 60);
}

}  // namespace
}  // namespace orvane::test
