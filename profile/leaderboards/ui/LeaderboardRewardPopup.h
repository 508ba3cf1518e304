#pragma once

#include "profile/leaderboards/ui/LeaderboardRewardElementUI.h"
#include "progression/rewards/ui/RewardScreen.h"

namespace orvane {

/// Hands out the reward for a rank in a finished period.
class LeaderboardRewardPopup : public REWARD_SCREEN(LeaderboardRewardPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, canvasGroup)
    FIELD(orvane::LeaderboardRewardElementUI, reward)
    /// Markup.
    STATE(QString, description)

    static LeaderboardRewardPopup* ShowUI();
    static QString GetLeaderboardName(LeaderboardType leaderboard);

    LeaderboardRewardPopup* SetRewardRank(int rank, LeaderboardType leaderboard);
    /// Asked once, as the reward is about to be granted; it is withheld unless the answer is true.
    LeaderboardRewardPopup* SetClaim(std::function<bool()> claim);
    LeaderboardRewardPopup* SetOnDestroyCallback(Action callback);

    void CollectReward();

protected:
    void OnDestroy() override;

private:
    std::function<bool()> claim_ = [] { return true; };
    Action onDestroyAction;
};

}  // namespace orvane
