/*
 * Routes wins, prize checks, ranking requests and saved data to the boards. The constructor builds
 * them in the order of kBoardInfos, so a LeaderboardType doubles as the index into boards_. A win
 * spreads over a whole group, while a fetch or a deletion goes to a single board. Prize checks
 * line up behind one another through latestChain_, and saving gives each board a section of its
 * own.
 */
#include "profile/leaderboards/CloudLeaderboardHandler.h"

#include "foundation/news/NewsUpdateHandler.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

constexpr int kBoardGroups = 3;
constexpr BoardPeriod kBoardPeriods[] = {BoardPeriod::Daily, BoardPeriod::Weekly, BoardPeriod::Vip};

}  // namespace

CloudLeaderboardHandler::CloudLeaderboardHandler() {
    for (const BoardInfo& info : kBoardInfos) boards_.emplace_back(this, changes_, info.type);
}

void CloudLeaderboardHandler::AddWin(int leaderboardType, int winCount) {
    const int group = leaderboardType == 1 || leaderboardType == 2 ? leaderboardType : 0;
    // With type 2 the win goes to DailyMap (2 * 2 + 0 = 4), WeeklyMap (2 * 2 + 1 = 5) and VipMap
    // (6 + 2 = 8).
    for (const BoardPeriod period : kBoardPeriods) Board(BoardOf(group, period)).AddWin(winCount);
}

void CloudLeaderboardHandler::CheckForPrize() {
    // A screen that opens now must show the new period, however long the pop-ups take.
    for (CloudLeaderboard& board : boards_) board.CheckAndResetCurrentTime();
    // The new routine takes the previous handle before latestChain_ is overwritten, so a third
    // call waits for the second, which waits for the first.
    latestChain_ = StartRoutine(PayPrizes(latestChain_));
}

/// Chains take turns, or two of them would offer the same reward.
Routine CloudLeaderboardHandler::PayPrizes(RoutineHandle earlierChain) {
    AWAIT(earlierChain);
    for (CloudLeaderboard& board : boards_) AWAIT(board.CheckForPrize());
    NewsUpdateHandler::Instance->ShowNewsUpdates();
}

LeaderboardPlayer CloudLeaderboardHandler::GetCurrentPlayer(LeaderboardType type) const {
    // BoardInfoOf turns a type out of range into Daily, which keeps the index within the deque.
    return boards_[static_cast<int>(BoardInfoOf(type).type)].GetCurrentPlayer();
}

void CloudLeaderboardHandler::FetchLeaderboardPlayers(LeaderboardType type,
                                                      RankingCallback callback) {
    if (IsBoard(type)) Board(type).FetchLeaderboardPlayers(std::move(callback));
}

void CloudLeaderboardHandler::FetchLeaderboardPlayers(LeaderboardType type, const QString& docName,
                                                      RankingCallback callback) {
    if (IsBoard(type)) Board(type).FetchLeaderboardPlayers(docName, std::move(callback));
}

void CloudLeaderboardHandler::DeleteLeaderboard(LeaderboardType type, const QString& docName) {
    if (IsBoard(type)) Board(type).DeleteLeaderboard(docName);
}

Json CloudLeaderboardHandler::GetLeaderboardData(Json data) const {
    for (int group = 0; group < kBoardGroups; ++group) {
        for (const BoardPeriod period : kBoardPeriods) {
            const LeaderboardType type = BoardOf(group, period);
            // Only the boards' own keys are set, so whatever else the caller put into data is
            // returned with them.
            data[BoardInfoOf(type).sectionKey] =
                boards_[static_cast<int>(type)].GetLeaderboardData();
        }
    }
    return data;
}

bool CloudLeaderboardHandler::SetLeaderboardData(const Json& data, int serializationVersion) {
    const bool isLegacy = serializationVersion == 0;
    if (isLegacy) ProfileHandler::Instance->ShouldOverwriteOrMergeAll = true;
    for (const BoardInfo& info : kBoardInfos) {
        // Legacy data is flat and tells the boards apart by legacyPrefix, so each gets the whole
        // object instead of a section.
        const Json& own = isLegacy ? data : json::Field(data, info.sectionKey);
        Board(info.type).SetLeaderboardData(own, serializationVersion);
    }
    return true;
}

}  // namespace orvane
