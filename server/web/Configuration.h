#pragma once

#include <filesystem>

namespace orvane::server {

/// How many entries a board holds, as the games are configured ("MaxLeaderboardPlayers"); zero
/// when the configuration says nothing sound.
size_t ConfiguredBoardLength(const std::filesystem::path& dataDir);

}  // namespace orvane::server
