/*
 * Turns a ranking into rows, counting ranks from 1 by position. ShowOwnRow must come first, as it
 * sets the player and the board that ShowRanking works with.
 */
#include "profile/leaderboards/ui/RankingListUI.h"

#include "platform/device/Network.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {

void RankingListUI::ShowOwnRow(LeaderboardType leaderboard) {
    leaderboard_ = leaderboard;
    me_ = CloudLeaderboardHandler::Instance->GetCurrentPlayer(leaderboard);
    myself->SetPlayer(me_, 0, leaderboard);
}

void RankingListUI::ShowRanking(const std::optional<Ranking>& ranking) {
    loader = false;
    noplayer = !ranking || ranking->isEmpty();
    unreachable = !ranking && !Network::IsReachable();
    int rank = 0;
    // Each entry is a copy, so the fresh profile put into it leaves the caller's ranking
    // unchanged.
    for (LeaderboardPlayer entry : ranking.value_or(Ranking())) {
        ++rank;
        auto* row = player->Clone<LeaderboardPlayerUI>();
        if (entry.uid == me_.uid) {
            // The board has the profile as it was at the last win.
            entry.profile = me_.profile;
            // Replaces the unranked row from ShowOwnRow; a player who is not in the ranking keeps
            // that one.
            myself->SetPlayer(entry, rank, leaderboard_);
            row->isOwn = true;
        }
        row->SetPlayer(entry, rank, leaderboard_);
    }
}

}  // namespace orvane
