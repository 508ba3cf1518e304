/*
 * Fills one row of the challenge list from the handler's state and acts on its two buttons.
 * SetData uses the passed challenge only for its id and fetches the info again, so enabling the
 * row, which hands back the stored info, also refreshes it. Both buttons read that info, so
 * SetData must have run with a challenge before a press.
 */
#include "progression/events/ui/EventChallengeElementUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/Global.h"
#include "progression/events/EventsHandler.h"
#include "progression/events/ui/ChallengeUI.h"

namespace orvane {

void EventChallengeElementUI::SetData(ChallengePtr challenge) {
    if (!challenge) return;
    info = EventsHandler::Instance->GetChallengeInfo(challenge->Id);
    challengeId = info->Id;
    title = info->Title;
    description = info->Description;
    color = info->BgColor;
    reward->SetReward(info->TotalReward);

    joined = info->Entered;
    playButtonText = joined ? QString("<color=#ffffff>PROGRESS: %1/%2</color>     ENTER")
                                  .arg(info->Wins)
                                  .arg(info->TargetWin)
                            : QString("ENTER");
    // A challenge with no unlock cost counts as unlocked whatever the handler says.
    locked = info->UnlockCost > 0 && !EventsHandler::Instance->IsUnlocked(*info);
    unlockButtonText = "UNLOCK - " + StringFormatMethods::CommaFormatted(info->UnlockCost);
}

void EventChallengeElementUI::OnButtonPressed(const QString& name) {
    if (name == "Enter") ChallengeUI::ShowUI(info->Id);
    if (name == "Unlock") OnUnlockPressed();
}

void EventChallengeElementUI::OnUnlockPressed() {
    // The debit comes first, so a refused payment leaves the challenge locked.
    if (!Global::DebitCurrency(Global::CurrencyType::Cash, info->UnlockCost)) {
        return ShowNotEnough(Global::CurrencyType::Cash, "unlock this challenge");
    }
    EventsHandler::Instance->UnlockChallenge(info->Id);
    locked = false;
    AnalyticsController::LogEvent("ChallengeUnlocked_" + QString::number(info->Id));
}

}  // namespace orvane
