/*
 * Runs the offer of a rewarded video from question to payment. Show asks, Watch starts the video,
 * Pay credits the reward, and ReportAfterNotice tells the player and then the caller. No state is
 * kept between the steps: each callback carries its own copy of onEnd and the currency. A video
 * that ends without a reward leads back to the offer, so the caller hears nothing until a later
 * attempt is paid, refused or unavailable.
 */
#include "progression/rewards/RewardMiniGame.h"

#include "foundation/ads/AdController.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/text/StringFormatMethods.h"
#include "progression/daily/DailyTaskController.h"

namespace orvane {

void RewardMiniGame::Show(OnEnd onEnd, Global::CurrencyType rewardType) {
    Show(0, std::move(onEnd), rewardType);
}

void RewardMiniGame::Show(int start, OnEnd onEnd, Global::CurrencyType rewardType) {
    // This path shows no offer and pays nothing, although it reports the same result as a paid
    // video.
    if (start != 0) return Invoke(onEnd, ResultCode::VideoFinished);
    const QString offer = QString(
                              "Press <color=#E2CF71FF>\"WATCH\"</color> to watch video and get "
                              "<color=#E2CF71FF>%1</color> %2.\n"
                              "Press <color=#E2CF71FF>\"NO\"</color> to go back.")
                              .arg(GetAmount(rewardType))
                              .arg(rewardType == Global::CurrencyType::Coins ? "coins" : "cash");
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupMiniGame))
        shown->SetData(
            {}, offer, [=] { Watch(onEnd, rewardType); },
            [=] { Invoke(onEnd, ResultCode::UserDenied); });
}

int RewardMiniGame::GetAmount(Global::CurrencyType rewardType) {
    // Any currency but Coins gets the cash amount. The offer, the payment and the notice all read
    // it from here, so they agree.
    return rewardType == Global::CurrencyType::Coins ? 25 : 150;
}

void RewardMiniGame::Watch(const OnEnd& onEnd, Global::CurrencyType rewardType) {
    // Logged before the video is known to be available, so it counts attempts, including each
    // retry.
    AnalyticsController::LogEvent("RewardMiniGame_" + Global::GetName(rewardType));
    // The return value says whether a video is showing; the reward is decided later in the
    // callback. The [=] copies the function behind the onEnd reference, which may be gone by then.
    const bool isShowing = AdController::Instance->ShowRewardVideo(
        [=](bool isRewarded) { isRewarded ? Pay(onEnd, rewardType) : Show(onEnd, rewardType); });
    if (isShowing) return;
    ReportAfterNotice("Video is not available at the moment. Please try again later.", onEnd,
                      ResultCode::VideoNotAvailable);
}

void RewardMiniGame::Pay(const OnEnd& onEnd, Global::CurrencyType rewardType) {
    const int amount = GetAmount(rewardType);
    // Credited before the notice opens, so the payment does not depend on the pop-up.
    Global::CreditCurrency(rewardType, amount);
    DailyTaskController::Instance->FreeCurrencyEarned(amount, rewardType);
    ReportAfterNotice("You have received " + StringFormatMethods::CommaFormatted(amount) + " " +
                          Global::GetName(rewardType) + ".",
                      onEnd, ResultCode::VideoFinished);
}

// The result goes out when the notice is destroyed, not when it opens, so the caller resumes after
// the message has gone.
void RewardMiniGame::ReportAfterNotice(const QString& notice, const OnEnd& onEnd,
                                       ResultCode result) {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupDescriptionOnly))
        shown->SetData({}, notice)
            ->SetOnDestroyAction([=] { Invoke(onEnd, result); })
            ->DestroyAfter(3);
}

}  // namespace orvane
