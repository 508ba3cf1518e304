#pragma once

#include "platform/engine/Ref.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

enum class DailyTaskCategory { WatchAd, Invite, Events, Match, Inventory, Miscellaneous };

/// One goal of a day.
struct DailyTask {
    DailyTaskCategory Category = DailyTaskCategory::WatchAd;
    QString Id;
    QString Title;
    int Target = 0;
    int Progress = 0;
    ChallengeRewards Reward;
    bool IsPrizeCollected = false;
    /// Leads to where the task can be advanced.
    Action OnEnter;

    void Reset();
    /// Progress goes on past the target, and raises the menu's alert each time that it does.
    void AddProgress(int amount);
    bool IsCompleted() const { return Progress >= Target; }
};

}  // namespace orvane
