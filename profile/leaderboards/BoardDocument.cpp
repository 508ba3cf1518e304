/*
 * Reads a board's stored players and works out where an upload lands. Each readable entry travels
 * with its original Json, so Place can sort by the parsed wins yet write back the stored form. The
 * transaction is written only when neither the player's own entry nor a full board stands in the
 * way.
 */
#include "profile/leaderboards/BoardDocument.h"

#include <algorithm>

namespace orvane::board_document {
namespace {

/// Other players' entries are written back as they came, whichever version of the game made them.
struct StoredEntry {
    LeaderboardPlayer player;
    Json stored;
};

std::vector<StoredEntry> ReadableEntries(const Json& document) {
    std::vector<StoredEntry> entries;
    for (const Json& stored : JsonReader(document).List("players")) {
        if (std::ssize(entries) == kKeptRows) break;
        if (const auto player = LeaderboardPlayer::FromDictionary(stored)) {
            entries.push_back({*player, stored});
        }
    }
    return entries;
}

}  // namespace

Ranking ParsePlayers(const Json& document) {
    Ranking ranking;
    for (const StoredEntry& entry : ReadableEntries(document)) ranking.append(entry.player);
    return ranking;
}

Placement Place(Transaction& transaction, const LeaderboardPlayer& entry, int maxPlayers) {
    std::vector<StoredEntry> entries = ReadableEntries(transaction.snapshot.data);
    const auto own = std::ranges::find_if(
        entries, [&](const StoredEntry& other) { return other.player.uid == entry.uid; });
    if (own != entries.end()) {
        // An equal or better entry stays as it is, and its wins go back to the caller.
        if (own->player.wins >= entry.wins) return {std::nullopt, own->player.wins};
        entries.erase(own);
    } else if (std::ssize(entries) >= maxPlayers &&
               entries[maxPlayers - 1].player.wins >= entry.wins) {
        // The last place has at least as many wins, and a tie goes to the earlier entry.
        return {ParsePlayers(transaction.snapshot.data), std::nullopt};
    }

    entries.push_back({entry, entry.ToDictionary()});
    // Stable, so the entry just appended stays below its equals. With three places, 9, 7, 5 and a
    // new 7 become 9, 7, 7, and the 5 is cut.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const StoredEntry& other) { return other.player.wins; });
    Json list = Json::array();
    for (const StoredEntry& kept : entries) {
        if (std::ssize(list) < maxPlayers) list.push_back(kept.stored);
    }
    const Json document{{"players", list}};
    transaction.Set(document);
    return {ParsePlayers(document), std::nullopt};
}

}  // namespace orvane::board_document
