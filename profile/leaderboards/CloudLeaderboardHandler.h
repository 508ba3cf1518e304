#pragma once

#include <QDateTime>
#include <deque>

#include "profile/leaderboards/CloudLeaderboard.h"

namespace orvane {

/// Owns the nine boards: matches, events and the map, each by day, by week and for VIPs.
class CloudLeaderboardHandler : public Component {
public:
    static inline Ref<CloudLeaderboardHandler> Instance;
    /// The places on every board, at least 1. The remote configuration sets it.
    static inline int MaxPlayers = 50;

    CloudLeaderboardHandler();

    /// Credits a group's three boards: 1 is events, 2 the map, anything else matches. A count of 0
    /// only enters the player.
    void AddWin(int leaderboardType, int winCount);
    /// Offers the rewards of finished periods, one pop-up at a time, and then the news.
    void CheckForPrize();

    LeaderboardPlayer GetCurrentPlayer(LeaderboardType type) const;
    /// The current period. Wrap the callback in Guard; it is called once, perhaps at once.
    void FetchLeaderboardPlayers(LeaderboardType type, RankingCallback callback);
    /// Any period, past the cache.
    void FetchLeaderboardPlayers(LeaderboardType type, const QString& docName,
                                 RankingCallback callback);
    /// The server allows this to administrators only.
    void DeleteLeaderboard(LeaderboardType type, const QString& docName);

    /// Moves with every change of a board's saved state.
    const Revision& Changes() const { return changes_; }
    Json GetLeaderboardData(Json data = {}) const;
    /// Always true: a board whose entry cannot be read starts afresh, and the others are kept.
    bool SetLeaderboardData(const Json& data, int serializationVersion);

    // CloudLeaderboardPeriods.cpp. Keys of one kind sort like their dates.
    /// Such as "20240305".
    static QString GetYearMonthDayCombined(const QDateTime& date);
    /// Such as "202409".
    static QString GetYearWeekCombined(const QDateTime& date);
    /// The ISO week, except that the last days of December are week 53, never next year's first.
    static int GetIso8601WeekOfYear(const QDateTime& date);
    static QString GetPeriodKey(BoardPeriod period, const QDateTime& date);
    // Whole seconds on the server's clock; 0 while its date is unknown.
    static double GetDailyLeaderboardTimeLeft() { return GetTimeLeft(BoardPeriod::Daily); }
    static double GetWeeklyLeaderboardTimeLeft() { return GetTimeLeft(BoardPeriod::Weekly); }
    static double GetTimeLeft(BoardPeriod period);

protected:
    void Awake() override { Instance = this; }

private:
    CloudLeaderboard& Board(LeaderboardType type) { return boards_[static_cast<int>(type)]; }
    Routine PayPrizes(RoutineHandle earlierChain);

    Revision changes_;
    /// By LeaderboardType.
    std::deque<CloudLeaderboard> boards_;
    RoutineHandle latestChain_;
};

}  // namespace orvane
