/*
 * Decides what the menu greets the player with, and sets its two countdowns. The check starts
 * whenever the menu is enabled or the screen stack empties, waits for the server's date, and then
 * takes one of three branches: the new day's rewards, the offer to learn, or the leaderboard
 * prize.
 */
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/prefs/AppPrefs.h"
#include "match/ui/RulesUI.h"
#include "platform/device/Settings.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/daily/ui/DailyBonusUI.h"
#include "progression/daily/ui/VipUI.h"

namespace orvane {
namespace {

bool IsFirstLaunch() { return Settings::GetInt("FirstTimeLaunch") == 0; }

/// 0 while the date is unknown, and while today's gift is still to be collected.
int SecondsToNextGift() {
    constexpr int kSecondsPerDay = 86400;
    const ServerDataTimeHandler& clock = *ServerDataTimeHandler::Instance;
    if (DailyBonusUI::IsWaiting() || !clock.IsDateFetched()) return 0;
    // Days turn at midnight UTC. At 23:59:30 this gives 86400 - 86370 = 30 seconds.
    return kSecondsPerDay - clock.Now().time().msecsSinceStartOfDay() / 1000;
}

void BeginNewDay() {
    if (DailyBonusUI* shown = DailyBonusUI::ShowUI()) shown->NextDayReward();
    AppPrefs::SetInt("FreeSpinAvailable", 1);
    VipUI::OfferDailyReward();
    DailyTaskController::Instance->GenerateTodayTasks();
}

void OfferToLearn() {
    // Noted before the popup opens, so the offer is not repeated however the popup is closed.
    Settings::SetInt("FirstTimeLaunch", 1);
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData("LEARN?", "Would you like to learn how to play?", [] {
            RulesUI::ShowUI();

            AnalyticsController::LogEvent("FirstTimePopup_LearnPressed");
        });
}

}  // namespace

Routine MainMenuUI::CheckForDailyBonusDelayed() {
    AWAIT(NextFrame());
    // Overlapping checks end here, without touching the flag that the running one will clear.
    if (std::exchange(isCheckingBonus, true)) co_return;
    // A first launch does not wait, since the offer to learn needs no date.
    if (!IsFirstLaunch()) AWAIT(ServerDataTimeHandler::Instance->WaitForDate());
    // What the check opens would vanish with this scene. The menu after the match makes up for it.
    if (!loadingScene_.IsRunning()) CheckForDailyBonus();
    isCheckingBonus = false;
}

void MainMenuUI::CheckForDailyBonus() {
    // False also on the first day ever seen, which is only recorded; a new player thus gets the
    // offer to learn.
    if (ServerDataTimeHandler::Instance->IsNewDay(false)) {
        BeginNewDay();
    } else if (IsFirstLaunch()) {
        OfferToLearn();
    } else {
        CloudLeaderboardHandler::Instance->CheckForPrize();
    }
    SetCountdowns();
}

void MainMenuUI::SetCountdowns() {
    dailyTimerLeft.Set(SecondsToNextGift());
    leaderboardTimerLeft.Set(CloudLeaderboardHandler::GetWeeklyLeaderboardTimeLeft());
}

}  // namespace orvane
