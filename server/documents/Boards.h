#pragma once

#include <algorithm>

#include "server/base/Json.h"

/// The board documents: {"players": [{"I": account, "P": profile, "W": wins}, ...]}, best first.
/// Every player who climbs one writes it whole, so a write is taken for its writer's entry alone.
namespace orvane::server::boards {

/// However long a board grows, whatever length the games are configured with.
inline constexpr size_t kMostEntries = 100;

/// The length of a board: the configured one, within kMostEntries.
inline size_t LengthFor(size_t configured) {
    return configured == 0 ? kMostEntries : std::min(configured, kMostEntries);
}
/// An entry's profile is a name and an avatar.
inline constexpr size_t kMostEntryBytes = 1024;

bool IsBoard(std::string_view collection);

/// The document that a write by that account leaves: the entries of the old one, but for the
/// writer's own, which is taken from the written one and placed below every entry with as many
/// wins, or left out when the write has none; at most `length` of them.
Json Written(const std::string& accountId, const Json& old, const Json& written, size_t length);

/// The first `length` entries, as an administrator writes them.
Json Cut(Json written, size_t length);

}  // namespace orvane::server::boards
