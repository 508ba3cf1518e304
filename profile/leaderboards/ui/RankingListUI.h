#pragma once

#include "profile/leaderboards/ui/LeaderboardPlayerUI.h"

namespace orvane {

/// The player's own row above the ranked rows of one period. It is filled once.
class RankingListUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::LeaderboardPlayerUI, myself)
    /// Makes a LeaderboardPlayerUI.
    FIELD(orvane::RowTemplate, player)
    STATE(bool, loader, true)
    STATE(bool, noplayer)
    /// There are no rows because the server is out of reach, not because nobody has won.
    STATE(bool, unreachable)

    /// Shows the player without a rank, until the ranking arrives.
    void ShowOwnRow(LeaderboardType leaderboard);
    void ShowRanking(const std::optional<Ranking>& ranking);

private:
    LeaderboardType leaderboard_ = LeaderboardType::Daily;
    LeaderboardPlayer me_;
};

}  // namespace orvane
