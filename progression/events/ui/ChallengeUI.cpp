/*
 * Shows one challenge and carries the player from joining through the matches to the reward.
 * SetData first draws the score as it stands; after a match, CountLastMatch changes it and a
 * routine animates the difference. OfferNextStep then sets up what can be pressed, and
 * OnButtonPressed acts on the button's name. The id from ShowUI and the request from
 * EvaluateChallenge must be in place before Start, which leads to the code that reads them.
 */
#include "progression/events/ui/ChallengeUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/Tween.h"
#include "progression/events/EventsHandler.h"
#include "progression/rewards/ui/ChallengeRewardPopup.h"

namespace orvane {

ChallengeUI* ChallengeUI::ShowUI(int id) {
    ChallengeUI* screen = InstantiateTemplate("Prefabs/UI/Events/Challenge");
    if (screen) screen->challengeId = id;
    return screen;
}

void ChallengeUI::EvaluateChallenge() {
    EventsHandler::Instance->StopPlaying();
    isEvaluationNeeded = true;
}

void ChallengeUI::Start() {
    StackedUI::Start();
    SetData();
}

void ChallengeUI::SetData() {
    info = EventsHandler::Instance->GetChallengeInfo(challengeId);
    if (!info) return;
    colorBg = info->BgColor;
    title = info->Title;
    description = info->Description;
    reward->SetReward(info->TotalReward);
    wins = info->Wins;
    targetWin = info->TargetWin;
    lossMarkers = info->MaxLoses;
    spentChances = info->Loses;
    LayOutBar();
    CalculateEarned();

    if (isEvaluationNeeded && info->Entered) {
        CountLastMatch();
    } else {
        OfferNextStep();
    }
}

void ChallengeUI::LayOutBar() {
    constexpr int kBarLength = 1000, kLastRewardShift = -70;
    // Whole units for each win: a target of 5 gives 200, so the marker for 3 wins moves 600 to the
    // right.
    const int spacing = kBarLength / info->TargetWin;
    const auto moveTo = [spacing](QQuickItem* item, int win) {
        item->setX(item->x() + win * spacing);
    };

    // Lines stand at wins 0 to TargetWin - 1; the end of the bar gets the last milestone's marker
    // but no line.
    for (int win = 0; win < info->TargetWin; ++win)
        moveTo(GetClonedSibling(lineInProgressBar), win);
    for (const ChallengeRewards& milestone : info->ProgressRewards) {
        auto* marker = GetClonedSibling<ChallengeMilestoneUI>(rewardInProgressBar);
        moveTo(marker, milestone.WinsRequired);
        marker->winsRequired = milestone.WinsRequired;
        marker->reward->SetReward(milestone);
        if (milestone.WinsRequired == info->TargetWin) marker->rewardShift = kLastRewardShift;
        progressRewards.append(marker);
    }
    barIncreased = bar = static_cast<double>(info->Wins) / info->TargetWin;
}

void ChallengeUI::CalculateEarned() {
    earned->SetReward(info->RewardAt(info->Wins));
    hasEarned = earned->HasAnyRewardToCollect();
}

void ChallengeUI::CountLastMatch() {
    // A match that never reported its result was left halfway, and is lost.
    const bool isWin = EventsHandler::ActiveChallengeStatus == EventGameStatus::Won;
    // The score changes at once and only the display waits, so closing the screen during the
    // animation does not undo the count.
    EventsHandler::Instance->CountLastMatch(*info, isWin);
    StartRoutine(EvaluateChallengeRoutine(isWin));
}

Routine ChallengeUI::EvaluateChallengeRoutine(bool isWin) {
    AWAIT(Seconds(0.5));
    if (isWin) {
        // The bar still holds the share from before this win: with a target of 5, the second win
        // fills it from 0.2 to 0.4.
        const double target = bar + 1.0 / info->TargetWin;
        AWAIT(Tween(bar, target, {0.5}, [this](double fill) { barIncreased = fill; }));
        wins = info->Wins;
        // OfferNextStep below decides by hasEarned, so a milestone just reached has to be summed
        // first.
        CalculateEarned();
    }
    spentChances = info->Loses;
    OfferNextStep();
}

void ChallengeUI::OfferNextStep() {
    if (CheckForComplete()) return;
    if (info->Entered) return SetMainButton("Play", "PLAY");
    if (info->EntryFee <= 0) return SetMainButton("Join", "JOIN");
    const QString fee = StringFormatMethods::CommaFormatted(info->EntryFee);
    paidButtonDesc = "Join this challenge with " + fee + " Coins?";
    paidButtonText = "JOIN - " + fee;
}

// A lost challenge can still pay: milestones reached before the last loss are offered for
// collection, and it stays joined until then. With nothing earned it is removed at once, and info
// keeps the object alive for the lines that follow.
bool ChallengeUI::CheckForComplete() {
    if (!info->IsOver()) return false;
    SetMainButton("Collect", hasEarned ? "COLLECT" : "CHALLENGE LOST");
    playButtonEnabled = hasEarned;
    if (!hasEarned) EventsHandler::Instance->RemoveChallenge(*info);
    if (!info->IsWon()) SoundController::PlaySound("GameLose");
    AnalyticsController::LogEvent(QString("Challenge_%1_DoneAt_%2").arg(info->Id).arg(info->Wins));
    return true;
}

void ChallengeUI::SetMainButton(const QString& name, const QString& text) {
    playButtonName = name;
    playButtonText = text;
}

void ChallengeUI::OnButtonPressed(const QString& name) {
    // A milestone's marker sends this before it shows its own reward, so that the others are
    // hidden first.
    if (name == "HideProgressRewards") {
        for (ChallengeMilestoneUI* marker : progressRewards) marker->showsReward = false;
    } else if (name == "Join") {
        OnJoinPressed();
    } else if (name == "Play") {
        MainMenuUI::Instance->PlayChallenge(info);
        LeaveWhenCovered();
    } else if (name == "Collect") {
        OnCollectPressed();
    } else {
        StackedUI::OnButtonPressed(name);
    }
}

void ChallengeUI::OnJoinPressed() {
    // A challenge that is already joined is not charged again.
    const int fee = info->Entered ? 0 : info->EntryFee;
    if (fee > 0 && !Global::DebitCurrency(Global::CurrencyType::Coins, fee)) {
        return ShowNotEnough(Global::CurrencyType::Coins, "join this challenge");
    }
    EventsHandler::Instance->JoinChallengeInfo(info);
    // The new screen looks the challenge up again, finds it joined and offers Play.
    ShowUI(info->Id);
    LeaveWhenCovered();
}

void ChallengeUI::OnCollectPressed() {
    if (ChallengeRewardPopup* shown = ChallengeRewardPopup::ShowUI())
        shown->reward->SetFinalReward(earned);
    playButtonEnabled = false;
    EventsHandler::Instance->RemoveChallenge(*info);
    Close();
}

// The screen stays until HideScreen has finished the base class's hiding, and only then closes;
// disabled, it takes no presses in the meantime.
void ChallengeUI::LeaveWhenCovered() {
    setEnabled(false);
    hideAction = [this] { Close(); };
}

Routine ChallengeUI::HideScreen() {
    AWAIT(StackedUI::HideScreen());
    // Closing hides the screen again, and must not run the action a second time.
    Invoke(std::exchange(hideAction, {}));
}

}  // namespace orvane
