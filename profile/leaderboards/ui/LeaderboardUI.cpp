/*
 * Shows one of the nine panels according to the two rows of tabs, and starts the prize check when
 * the screen awakes.
 */
#include "profile/leaderboards/ui/LeaderboardUI.h"

#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {

LeaderboardUI* LeaderboardUI::ShowUI() { return InstantiateTemplate("Prefabs/UI/Leaderboard"); }

void LeaderboardUI::Awake() {
    groupTabs->OnToggleChange.Subscribe(this, [this](int index) {
        leaderboardType = index;
        ShowLeaderboard();
    });
    periodTabs->OnToggleChange.Subscribe(this, [this](int index) {
        dailyOrWeeklyOrVip = index;
        ShowLeaderboard();
    });
    CloudLeaderboardHandler::Instance->CheckForPrize();
}

void LeaderboardUI::ShowLeaderboard() {
    leaderboards[current]->setVisible(false);
    // Group 2 with the weekly tab gives 1 + 3 * 2 = 7. This is the order of the panels, not of
    // LeaderboardType, where WeeklyMap is 5.
    current = dailyOrWeeklyOrVip + 3 * leaderboardType;
    leaderboards[current]->setVisible(true);
}

void LeaderboardUI::ShowVipPeriod() {
    constexpr int kVipPeriod = 2;
    periodTabs->SetActive(kVipPeriod);
}

}  // namespace orvane
