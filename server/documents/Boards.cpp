#include "server/documents/Boards.h"

#include <algorithm>
#include <charconv>

namespace orvane::server::boards {
namespace {

constexpr std::string_view kCollections[] = {
    "leaderboard",       "singleplayer_leaderboard",       "private_leaderboard",
    "daily_leaderboard", "daily_singleplayer_leaderboard", "daily_private_leaderboard",
    "vip_leaderboard",   "vip_singleplayer_leaderboard",   "vip_private_leaderboard",
};

const Json& Players(const Json& document) {
    static const Json kNone = Json::array();
    const auto found = document.is_object() ? document.find("players") : document.end();
    return found != document.end() && found->is_array() ? *found : kNone;
}

bool IsOf(const Json& entry, const std::string& accountId) {
    const auto id = entry.is_object() ? entry.find("I") : entry.end();
    return id != entry.end() && *id == accountId;
}

/// As the game writes them: a number, or its decimal text. Anything else counts as none.
int64_t WinsOf(const Json& entry) {
    const Json wins = entry.is_object() ? entry.value("W", Json()) : Json();
    if (wins.is_number_integer()) return wins.get<int64_t>();
    if (!wins.is_string()) return 0;
    const std::string& text = wins.get_ref<const std::string&>();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

bool IsBoard(std::string_view collection) { return std::ranges::count(kCollections, collection); }

Json Written(const std::string& accountId, const Json& old, const Json& written, size_t length) {
    Json players = Json::array();
    for (const Json& entry : Players(old)) {
        if (!IsOf(entry, accountId) && players.size() < length) players.push_back(entry);
    }
    const Json& offered = Players(written);
    const auto own =
        std::ranges::find_if(offered, [&](const Json& e) { return IsOf(e, accountId); });
    if (own != offered.end() && Dump(*own).size() <= kMostEntryBytes) {
        const int64_t wins = WinsOf(*own);
        const auto below = std::ranges::find_if(
            players, [wins](const Json& other) { return WinsOf(other) < wins; });
        players.insert(below, *own);
        if (players.size() > length) players.erase(players.end() - 1);
    }
    return {{"players", std::move(players)}};
}

Json Cut(Json written, size_t length) {
    Json& players = written["players"];
    if (players.is_array() && players.size() > length) {
        players.erase(players.begin() + std::ptrdiff_t(length), players.end());
    }
    return written;
}

}  // namespace orvane::server::boards
