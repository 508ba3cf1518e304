#pragma once

#include "platform/engine/RowTemplate.h"
#include "profile/leaderboards/RankRewards.h"

namespace orvane {

/// Shows what a rank of a board earns, and grants it.
class LeaderboardRewardElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes an ItemInventoryDisplayUI.
    FIELD(orvane::RowTemplate, item)
    /// Empty for a rank that earns none.
    STATE(QString, coins)

    void SetReward(int rank, LeaderboardType leaderboard);
    /// Grants what is shown. It reaches the stored profile with the next save.
    void CollectReward() const;

private:
    void SetItem(const ScratchCard& cards);
    void SetCoins(int amount);

    ChallengeRewards reward_;
};

}  // namespace orvane
