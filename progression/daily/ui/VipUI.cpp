/*
 * Runs the membership screen with its daily reward and its switch for advertisements. The reward's
 * state lives in AppPrefs: OfferDailyReward makes it available, collecting closes it, and
 * CheckForDailyReward turns it into the button's text. Code that changes the state while the
 * screen is open must call CheckForDailyReward, since the button does not follow the store by
 * itself.
 */
#include "progression/daily/ui/VipUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/prefs/AppPrefs.h"
#include "profile/leaderboards/ui/LeaderboardUI.h"
#include "progression/daily/DailyGift.h"

namespace orvane {

void VipUI::Start() {
    StackedUI::Start();
    gift = DailyGift::Vip().Contents();
    ads->OnToggleChange.Subscribe(this, &VipUI::OnAdToggleSelected);
    ads->SetActive(AdController::Instance->IsVIPAdsDisabled() ? 0 : 1);
    CheckForDailyReward();
}

// The enumerators are stored as their numbers, 0 to 2, so a new order would change what saved
// values mean.
void VipUI::SetReward(Reward state) { AppPrefs::SetInt("VipDailyReward", static_cast<int>(state)); }

void VipUI::CheckForDailyReward() {
    const auto state = static_cast<Reward>(AppPrefs::GetInt("VipDailyReward"));
    // A value that no day writes leaves the button as the template made it.
    if (state != Reward::NotYet && state != Reward::Available && state != Reward::Collected) return;
    canCollect = state == Reward::Available;
    dailyRewardButtonText = canCollect                   ? "COLLECT"
                            : state == Reward::Collected ? "COLLECTED"
                                                         : "WAIT FOR IT";
}

void VipUI::OnButtonPressed(const QString& name) {
    if (name == "Collect") OnCollectPressed();
    // The row offers the members' boards, so the screen opens on them.
    if (name == "Leaderboard") OpenMembersBoards();
    StackedUI::OnButtonPressed(name);
}

void VipUI::OpenMembersBoards() {
    if (LeaderboardUI* boards = LeaderboardUI::ShowUI()) boards->ShowVipPeriod();
}

void VipUI::OnCollectPressed() {
    // Stored before the gift is granted; CheckForDailyReward below reads it back to close the
    // button.
    SetReward(Reward::Collected);
    AnalyticsController::LogEvent("VipDailyRewardCollected");
    DailyGift::Vip().Grant(DailyGift::Order::ItemsFirst);
    CheckForDailyReward();
}

// Index 0 is off and 1 is on, the same order in which Start sets the switch.
void VipUI::OnAdToggleSelected(int index) {
    AdController::Instance->SetIsVIPAdsDisabled(index == 0);
    AnalyticsController::LogEvent(QString("VIPAds_") + (index == 1 ? "Enabled" : "Disabled"));
}

}  // namespace orvane
