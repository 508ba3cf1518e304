#pragma once

#include <chrono>

#include "tests/support/WireClient.h"

namespace orvane::test {

/// The lobby document of `count` free rooms of classic rummy, all created at one time, each with
/// a stranger in its second seat. Room 42 is called "Room 0042", and shows "Room 0042: CLASSIC".
wire::Json CrowdedLobby(int count, std::chrono::sys_seconds created);
std::string RoomTitle(int room);

}  // namespace orvane::test
