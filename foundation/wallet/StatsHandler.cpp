/*
 * Counts games played and won by mode and by event, and converts the counts to and from the "ST"
 * section of a Json document. Adding, writing and reading the mode counts share one table, which
 * ties each key to its counter. An increment bumps changes_, while SetData fills a separate
 * PlayStatistics and replaces the current one only once the whole section has been read.
 */
#include "foundation/wallet/StatsHandler.h"

namespace orvane {
namespace {

// The member pointers name a counter without an object, so the same row serves this object and the
// statistics being read in SetData.
struct MatchCounters {
    const char* playedKey;
    int PlayStatistics::*played;
    const char* wonKey;
    int PlayStatistics::*won;
};

/// Single player, then the game modes in their order.
constexpr std::array<MatchCounters, 4> kMatchCounters{{
    {"S", &PlayStatistics::SinglePlayerPlayed, "s", &PlayStatistics::SinglePlayerWon},
    {"M", &PlayStatistics::MultiplayerPlayed, "m", &PlayStatistics::MultiplayerWon},
    {"P", &PlayStatistics::PrivatePlayed, "p", &PlayStatistics::PrivateWon},
    {"L", &PlayStatistics::LanPlayed, "l", &PlayStatistics::LanWon},
}};

const MatchCounters& CountersOf(bool isSingle, GameRulesManager::GameMode gameMode) {
    // Single player takes row 0 whatever the mode. The mode with value 0 takes row 1, so a new
    // mode needs its row at the matching place.
    return kMatchCounters[isSingle ? 0 : 1 + static_cast<int>(gameMode)];
}

}  // namespace

void StatsHandler::CountOneMore(int& counter) {
    // A full counter stays as it is and reports no change, since one more would overflow.
    if (counter == INT_MAX) return;
    ++counter;
    changes_.Bump();
}

void StatsHandler::AddGamePlayed(bool isSingle, GameRulesManager::GameMode gameMode) {
    CountOneMore(this->*CountersOf(isSingle, gameMode).played);
}

void StatsHandler::AddGameWon(bool isSingle, GameRulesManager::GameMode gameMode) {
    CountOneMore(this->*CountersOf(isSingle, gameMode).won);
}

// Indexing adds an entry for an id not counted before.
void StatsHandler::AddEventPlayed(int id) { CountOneMore(EventsStats[id].played); }

void StatsHandler::AddEventWon(int id) { CountOneMore(EventsStats[id].won); }

Json StatsHandler::GetData(Json data) const {
    Json& section = data["ST"];
    for (const MatchCounters& counters : kMatchCounters) {
        section[counters.playedKey] = json::Decimal(this->*counters.played);
        section[counters.wonKey] = json::Decimal(this->*counters.won);
    }
    Json& challenges = section["E"] = Json::object();
    for (const auto [id, counts] : EventsStats.asKeyValueRange()) {
        Json& entry = challenges[std::to_string(id)] = Json::object();
        // A count of 0 is left out, and SetData reads the missing key back as 0.
        if (counts.played > 0) entry["P"] = json::Decimal(counts.played);
        if (counts.won > 0) entry["W"] = json::Decimal(counts.won);
    }
    return data;
}

bool StatsHandler::SetData(const Json& data, int /*serializationVersion*/) {
    PlayStatistics read;
    // A null section leaves the defaults in place, and these then replace the current statistics.
    if (const Json& section = json::Field(data, "ST"); !section.is_null()) {
        JsonReader in(section);
        for (const MatchCounters& counters : kMatchCounters) {
            read.*counters.played = in.Int(counters.playedKey);
            read.*counters.won = in.Int(counters.wonKey);
        }
        if (!in.Has("E")) {
            // Without "E" the current event counts are carried over. An empty "E", which GetData
            // writes when there are no events, clears them instead.
            read.EventsStats = EventsStats;
        } else {
            for (const auto& [key, value] : in.Map("E").items()) {
                JsonReader entry(value);
                const auto id = json::AsInt(key);
                // A key that is no number lands under 0 only for the moment: the failure marked
                // below makes the whole read be refused.
                read.EventsStats[id.value_or(0)] = {entry.IntOr("P", 0), entry.IntOr("W", 0)};
                if (!id || !entry.Ok()) in.Fail();
            }
        }
        if (!in.Ok()) return false;
    }
    changes_.Set(static_cast<PlayStatistics&>(*this), read);
    return true;
}

}  // namespace orvane
