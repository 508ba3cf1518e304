/*
 * Sends each button of the options screen to its target by comparing names: another screen, a web
 * page or the share function. It keeps no state of its own beyond the player's card.
 */
#include "foundation/options/OptionsUI.h"

#include "foundation/BuildSettings.h"
#include "foundation/moregames/ui/MoreGamesUI.h"
#include "foundation/share/IntentShare.h"
#include "match/ui/RulesUI.h"
#include "platform/device/Desktop.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/ui/ProfileUI.h"
#include "profile/avatars/ui/AvatarFrameUI.h"
#include "profile/avatars/ui/AvatarsUI.h"
#include "progression/daily/ui/DailyBonusUI.h"
#include "progression/rewards/ui/SpinWheelUI.h"

namespace orvane {

// Done on every enabling and not just at the start, so a profile that changed while the screen was
// disabled is shown correctly.
void OptionsUI::OnEnable() { profile->SetProfile(ProfileHandler::Instance->Profile); }

void OptionsUI::OnButtonPressed(const QString& name) {
    if (name == "SpinWheel") SpinWheelUI::ShowUI();

    if (name == "DailyBonus") DailyBonusUI::ShowTodaysBonus();

    if (name == "Avatars") AvatarsUI::ShowUI();
    if (name == "Frames") AvatarFrameUI::ShowUI();
    if (name == "Profile") ProfileUI::ShowUI();
    if (name == "Rules") RulesUI::ShowUI();

    if (name == "MoreGames") MoreGamesUI::ShowUI();

    if (name == "Share") Quellin::IntentShare::Share();
    if (name == "TermsOfServices")
        Desktop::OpenUrl(build_settings::WebPage("termsofservices.html"));
    if (name == "PrivacyPolicy") Desktop::OpenUrl(build_settings::WebPage("privacypolicy.html"));
    // The name goes on to the base class even after a match above, so a name that both of them
    // know would act twice.
    StackedUI::OnButtonPressed(name);
}

}  // namespace orvane
