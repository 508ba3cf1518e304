#include "foundation/menu/MainMenuUI.h"
#include "foundation/popups/PopupUI.h"
#include "match/ui/RulesUI.h"
#include "platform/device/Settings.h"

namespace orvane {
namespace {

bool IsFirstLaunch() { return Settings::GetInt("FirstTimeLaunch") == 0; }

void OfferToLearn() {
    Settings::SetInt("FirstTimeLaunch", 1);
    PopupUI::ShowUI(PopupType::Popup)
        ->SetData("LEARN?", "Would you like to learn how to play?", [] {
            RulesUI::ShowUI();

            // PENDING(AnalyticsController): LogEvent("FirstTimePopup_LearnPressed")
        });
}

}  // namespace

Routine MainMenuUI::CheckForDailyBonusDelayed() {
    AWAIT(NextFrame());
    if (std::exchange(isCheckingBonus, true)) co_return;
    // PENDING(ServerDataTimeHandler): wait until IsDateFetched or IsFirstLaunch()
    CheckForDailyBonus();
    isCheckingBonus = false;
}

void MainMenuUI::CheckForDailyBonus() {
    // PENDING(DailyBonusUI): first, on IsNewDay(false): the bonus, free spin, VIP reward and tasks
    if (IsFirstLaunch()) {
        OfferToLearn();
    } else {
        // PENDING(CloudLeaderboardHandler): CheckForPrize
    }
    SetCountdowns();
}

void MainMenuUI::SetCountdowns() {
    // PENDING(ServerDataTimeHandler): dailyTimerLeft

    // PENDING(CloudLeaderboardHandler): leaderboardTimerLeft
}

}  // namespace orvane
