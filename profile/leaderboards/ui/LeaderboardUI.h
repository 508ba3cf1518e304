#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"

namespace orvane {

/// The nine boards behind two rows of tabs.
class LeaderboardUI : public STACKED_UI(LeaderboardUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Group by group, and in each the daily, the weekly and the VIP panel.
    FIELD_LIST(QQuickItem, leaderboards)
    FIELD(orvane::ToggleGroupExtended, groupTabs)
    FIELD(orvane::ToggleGroupExtended, periodTabs)

    static LeaderboardUI* ShowUI();

    /// Shows the panel that the tabs name.
    void ShowLeaderboard();
    /// Turns the period tabs to the members' boards.
    void ShowVipPeriod();

protected:
    void Awake() override;

private:
    int dailyOrWeeklyOrVip = 0;
    int leaderboardType = 0;
    int current = 0;
};

}  // namespace orvane
