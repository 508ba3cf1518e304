#pragma once

#include "platform/cloud/Documents.h"
#include "profile/leaderboards/LeaderboardPlayer.h"

/// The cloud document of one board in one period: {"players": [entry, ...]}, best first.
namespace orvane::board_document {

/// The rows that a board keeps and draws, whatever a document holds: anybody signed in may write
/// one.
inline constexpr qsizetype kKeptRows = 100;

/// The first kKeptRows entries that can be read; the others are skipped.
Ranking ParsePlayers(const Json& document);

/// Where an entry ended up. At most one of the two is set.
struct Placement {
    /// The board as it now stands, with the entry or too strong for it.
    std::optional<Ranking> ranking;
    /// The board credits the player with this many wins already, which is no fewer.
    std::optional<int> adoptedWins;
};

/// The body of an upload: puts the entry below all that have as many wins, if that is a place among
/// the first `maxPlayers`.
Placement Place(Transaction& transaction, const LeaderboardPlayer& entry, int maxPlayers);

}  // namespace orvane::board_document
