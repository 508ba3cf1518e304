/*
 * Keeps three balance counters level with the wallet by polling it. Start puts the current
 * balances on screen without counting, and Update compares them with the cached numbers and starts
 * a count only when one has changed. The player's card works the other way round: the profile
 * handler pushes each update to it.
 */
#include "foundation/menu/TitleBarUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/text/StringFormatMethods.h"
#include "platform/device/Settings.h"
#include "platform/engine/Display.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/ui/ProfileUI.h"

namespace orvane {

TitleBarUI* TitleBarUI::ShowUI() {
    TitleBarUI* bar = InstantiateOnce("Prefabs/UI/TitleBar");
    if (bar) bar->SetActive(true);
    return bar;
}

void TitleBarUI::Start() {
    const auto showAtOnce = [](CountAnimation* counter, int& shown, int balance) {
        counter->SetNumberFormatter(StringFormatMethods::CommaFormatted);
        // The cache takes the balance too, so the first Update sees no change and starts no count
        // up from -1.
        counter->SetStart(shown = balance);
    };
    showAtOnce(cashAnimator, cash, Global::Shown(Global::CurrencyType::Cash));
    showAtOnce(coinAnimator, coins, Global::Shown(Global::CurrencyType::Coins));
    showAtOnce(rupeeAnimator, rupees, Global::Shown(Global::CurrencyType::Rupees));

    ProfileHandler::Instance->OnProfileUpdate.Subscribe(this, &TitleBarUI::SetProfile);
    SetProfile(ProfileHandler::Instance->Profile);
    editProfileIcon = Settings::GetInt("ProfileIconPressed") == 0;
    SetOffset();
}

void TitleBarUI::Update() {
    const auto follow = [](CountAnimation* counter, int& shown, int balance) {
        // The exchange stores the new balance and returns the old one. Going from 500 to 700
        // starts one count to 700, and the next call finds 700 on both sides and does nothing.
        if (std::exchange(shown, balance) != balance) counter->SetFinal(balance);
    };
    follow(cashAnimator, cash, Global::Shown(Global::CurrencyType::Cash));
    follow(coinAnimator, coins, Global::Shown(Global::CurrencyType::Coins));
    follow(rupeeAnimator, rupees, Global::Shown(Global::CurrencyType::Rupees));
}

void TitleBarUI::SetOffset() { topBar->setY(Display::Get().safeTop); }

void TitleBarUI::OnButtonPressed(const QString& name) {
    if (name != "Profile") return;
    Settings::SetInt("ProfileIconPressed", 1);
    editProfileIcon = false;
    ProfileUI::ShowUI();
    AnalyticsController::LogEvent("ProfilePressed");
}

}  // namespace orvane
