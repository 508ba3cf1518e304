#pragma once

#include <array>

namespace orvane {

enum class LeaderboardType {
    Daily,
    Weekly,
    DailyEvents,
    WeeklyEvents,
    DailyMap,
    WeeklyMap,
    Vip,
    VipEvents,
    VipMap,
};

/// The VIP boards run for a week too.
enum class BoardPeriod { Daily, Weekly, Vip };

/// What sets one board apart from the others.
struct BoardInfo {
    LeaderboardType type;
    BoardPeriod period;
    const char* name;
    const char* title;
    const char* collection;
    const char* sectionKey;
    /// The flat legacy layout has this before "Y" (current period), "T" (last) and "W" (wins).
    const char* legacyPrefix;
};

/// In the order of LeaderboardType, which is also the order in which rank rewards are paid.
inline constexpr auto kBoardInfos = [] {
    using Type = LeaderboardType;
    constexpr auto day = BoardPeriod::Daily, week = BoardPeriod::Weekly, vip = BoardPeriod::Vip;
    // clang-format off
    return std::to_array<BoardInfo>({
        {Type::Daily,        day,  "Daily",        "DAILY MATCHES",  "daily_leaderboard",              "GD", "D"},
        {Type::Weekly,       week, "Weekly",       "WEEKLY MATCHES", "leaderboard",                    "GW", ""},
        {Type::DailyEvents,  day,  "DailyEvents",  "DAILY EVENTS",   "daily_singleplayer_leaderboard", "ED", "SD"},
        {Type::WeeklyEvents, week, "WeeklyEvents", "WEEKLY EVENTS",  "singleplayer_leaderboard",       "EW", "SW"},
        {Type::DailyMap,     day,  "DailyMap",     "DAILY MAP",      "daily_private_leaderboard",      "MD", "PD"},
        {Type::WeeklyMap,    week, "WeeklyMap",    "WEEKLY MAP",     "private_leaderboard",            "MW", "PW"},
        {Type::Vip,          vip,  "Vip",          "VIP MATCHES",    "vip_leaderboard",                "GV", "V"},
        {Type::VipEvents,    vip,  "VipEvents",    "VIP EVENTS",     "vip_singleplayer_leaderboard",   "EV", "SV"},
        {Type::VipMap,       vip,  "VipMap",       "VIP MAP",        "vip_private_leaderboard",        "MV", "PV"},
    });
    // clang-format on
}();

constexpr bool IsBoard(LeaderboardType type) {
    return type >= LeaderboardType::Daily && type <= LeaderboardType::VipMap;
}

/// The daily board stands in for a type that is none.
constexpr const BoardInfo& BoardInfoOf(LeaderboardType type) {
    return kBoardInfos[IsBoard(type) ? static_cast<int>(type) : 0];
}

/// The group says which wins a board counts: 0 matches, 1 events and challenges, 2 the map.
constexpr LeaderboardType BoardOf(int group, BoardPeriod period) {
    const int index = period == BoardPeriod::Vip ? 6 + group : 2 * group + static_cast<int>(period);
    return static_cast<LeaderboardType>(index);
}

}  // namespace orvane
