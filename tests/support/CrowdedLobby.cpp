/*
 * Builds a lobby document of any size from one template, in which just the room's name and title
 * vary.
 */
#include "tests/support/CrowdedLobby.h"

namespace orvane::test {

std::string RoomTitle(int room) {
    const std::string number = std::to_string(room);
    // Room 42 gets two zeros. The min keeps the unsigned subtraction from wrapping for numbers
    // longer than four digits, so 12345 gets none.
    return "Room " + std::string(4 - std::min<size_t>(4, number.size()), '0') + number;
}

wire::Json CrowdedLobby(int count, std::chrono::sys_seconds created) {
    // The lobby holds times as text in milliseconds, so one second after the epoch is "1000".
    const std::string millis = std::to_string(created.time_since_epoch().count() * 1000);
    const wire::Json stranger = {{"N", "Stranger"}, {"A", {{"I", "0"}, {"T", "0"}}}, {"F", ""}};
    const wire::Json seat = {{"T", ""}, {"I", "a-stranger"}, {"P", stranger}};
    wire::Json rooms = wire::Json::array();
    for (int i = 0; i < count; ++i) {
        rooms.push_back({{"N", "room-" + std::to_string(i)},
                         {"T", RoomTitle(i)},
                         {"R", "100"},
                         {"E", "0"},
                         {"S", millis},
                         {"G", "020"},
                         {"P", {{"1", seat}}}});
    }
    return {{"LBS", rooms}};
}

}  // namespace orvane::test
