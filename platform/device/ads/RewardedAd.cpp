/*
 * Plays a five-second clip over a loaded advertisement and raises the reward event at its end.
 */
#include "platform/device/ads/RewardedAd.h"

#include "platform/device/ads/AdView.h"

namespace orvane {

void RewardedAd::Show() {
    constexpr double kClipSeconds = 5;
    if (AdView* view = ShowOnce()) {
        view->PlayClip(kClipSeconds, Guard(this, [this] { OnRewardEarned({1, "Reward"}); }));
    }
}

}  // namespace orvane
