#pragma once

#include "profile/avatars/ui/ProfileDisplayUI.h"
#include "profile/leaderboards/LeaderboardPlayer.h"
#include "profile/leaderboards/ui/LeaderboardRewardElementUI.h"

namespace orvane {

/// One row of a board.
class LeaderboardPlayerUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, rank)
    STATE(QString, wins)
    /// The rank as a number, for the medals.
    STATE(int, place)
    STATE(bool, isOwn)
    FIELD(orvane::ProfileDisplayUI, profile)
    FIELD(orvane::LeaderboardRewardElementUI, reward)

    /// Rank 0 is for a player who is not on the board.
    void SetPlayer(const LeaderboardPlayer& player, int playerRank, LeaderboardType leaderboard);
};

}  // namespace orvane
