// A lobby that anybody signed in can stuff with rooms.

#include "tests/rooms/PublicRoomTest.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

/// "Room 0042: CLASSIC" for the room at 42.
std::string Headline(int room) {
    const std::string number = std::to_string(room);
    return "Room " + std::string(4 - number.size(), '0') + number + ": CLASSIC";
}

/// The index of each headline that the list shows, in its order.
std::vector<int> RoomsShown(Driver& phone) {
    std::vector<int> shown;
    for (const std::string& text : phone.Look().texts) {
        if (text.starts_with("Room ")) shown.push_back(std::stoi(text.substr(5, 4)));
    }
    return shown;
}

wire::Json Rooms(int count, std::chrono::sys_seconds created) {
    const std::string millis = std::to_string(created.time_since_epoch().count() * 1000);
    const wire::Json seat = {
        {"T", ""},
        {"I", "a-stranger"},
        {"P", {{"N", "Stranger"}, {"A", {{"I", "0"}, {"T", "0"}}}, {"F", ""}}}};
    wire::Json rooms = wire::Json::array();
    for (int i = 0; i < count; ++i) {
        rooms.push_back({{"N", "room-" + std::to_string(i)},
                         {"T", Headline(i).substr(0, 9)},
                         {"R", "100"},
                         {"E", "0"},
                         {"S", millis},
                         {"G", "020"},
                         {"P", {{"1", seat}}}});
    }
    return rooms;
}

TEST_F(PublicRooms, AThousandListedRoomsOpenCheaplyAndStayInOrderWhileScrolled) {
    Gather(1, 600);
    Device& annie = Person(0);
    Store("rooms_lobby", {{"LBS", Rooms(1000, std::chrono::sys_days(2030y / 6 / 12) + 10h)}});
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
    const std::string title = Headline(shown[1]).substr(0, 9);
    for (const wire::Json& room : Listed()) {
        if (room.at("P").contains("0")) {
            EXPECT_EQ(room.at("T"), title);
        }
    }
    EXPECT_EQ(RoomOf(annie), "room-" + std::to_string(shown[1]));
}

}  // namespace
}  // namespace orvane::test
