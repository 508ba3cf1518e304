/*
 * Copies a challenge's earned bundle into its own reward widget and grants it from there at most
 * once.
 */
#pragma once

#include "progression/rewards/ui/RewardElementUI.h"
#include "progression/rewards/ui/RewardScreen.h"

namespace orvane {

/// Shows what a challenge has earned and grants it when closed.
class ChallengeRewardPopup : public REWARD_SCREEN(ChallengeRewardPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, canvasGroup)
    FIELD(orvane::RewardElementUI, reward)

    static ChallengeRewardPopup* ShowUI() {
        return InstantiateOnce("Prefabs/UI/Events/ChallengeRewardPopup");
    }

    // The emoticon cards are drawn here, so the player sees the very emoticons that CollectReward
    // later grants.
    ChallengeRewardPopup* SetReward(const RewardElementUI* earned) {
        reward->SetFinalReward(earned);
        return this;
    }

    void CollectReward() {
        // The flag is set before granting, so a repeated call does nothing.
        if (!std::exchange(collected_, true)) reward->CollectReward();
    }

private:
    bool collected_ = false;
};

}  // namespace orvane
