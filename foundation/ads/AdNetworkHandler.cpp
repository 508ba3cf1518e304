/*
 * Requests a banner, an interstitial and a rewarded video at the start, and shows them when asked.
 * A closed interstitial is replaced by a new object, while the one rewarded video object loads
 * again. ShowRewardBasedVideo stores the caller's callback, the ad's events set `videoOpened` and
 * `isRewarded`, and FinishVideo reports the result before it requests the next video.
 */
#include "foundation/ads/AdNetworkHandler.h"

#include "foundation/BuildSettings.h"
#include "platform/engine/Log.h"

namespace orvane {

void AdNetworkHandler::Start() {
    AdNetwork::Initialize();
    AdNetwork::Settings = {.pauseAppDuringAdsOnIos = true,
                           .testDeviceIds = {build_settings::kAdTestDevice}};
    RequestBanner();
    RequestInterstitial();
    RequestRewardBasedVideo();
}

AdRequest AdNetworkHandler::CreateAdRequest() {
    return {.keywords = {"game"}, .extras = {{"color_bg", "9B30FF"}}};
}

void AdNetworkHandler::RequestBanner() {
    // A banner is created once; repeated requests keep it and its subscriptions.
    if (bannerView) return;
    bannerView = std::make_unique<BannerAd>(build_settings::kBannerAdUnit);
    LogEventsOf(*bannerView, "Banner");
    bannerView->OnLoaded.Subscribe(this, [this] {
        Log::Info("HandleBannerAdLoaded event received");
        // AdController listens to this and shows or hides the new banner by its switch.
        BannerHeightChangeCallback();
    });
    bannerView->Load(CreateAdRequest());
}

void AdNetworkHandler::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdNetworkHandler::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdNetworkHandler::RequestInterstitial() {
    interstitial = std::make_unique<InterstitialAd>(build_settings::kInterstitialAdUnit);
    LogEventsOf(*interstitial, "Interstitial");
    interstitial->OnClosed.Subscribe(this, &AdNetworkHandler::RequestInterstitial);
    interstitial->Load(CreateAdRequest());
}

void AdNetworkHandler::ShowInterstitial() {
    if (!interstitial || !interstitial->IsLoaded())
        return Log::Info("Interstitial is not ready yet");
    interstitial->Show();
}

void AdNetworkHandler::RequestRewardBasedVideo() {
    // The events are subscribed only when the object is created; doing so at each reload would run
    // the handlers repeatedly.
    if (!rewardBasedVideo) {
        rewardBasedVideo = std::make_unique<RewardedAd>(build_settings::kRewardedAdUnit);
        LogEventsOf(*rewardBasedVideo, "Rewarded video");
        rewardBasedVideo->OnOpening.Subscribe(this, [this] { videoOpened = true; });
        rewardBasedVideo->OnRewardEarned.Subscribe(this, [this](const AdReward& reward) {
            isRewarded = true;
            Log::Info(QString("HandleRewardBasedVideoRewarded event received for %1 %2")
                          .arg(reward.amount)
                          .arg(reward.type));
        });
        // FinishVideo waits for the next frame, so that a reward raised just after the closing
        // still counts.
        rewardBasedVideo->OnClosed.Subscribe(
            this, [this] { After(NextFrame(), [this] { FinishVideo(); }); });
    }
    rewardBasedVideo->Load(CreateAdRequest());
}

bool AdNetworkHandler::ShowRewardBasedVideo(RewardCallback callback) {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        // The callback is not kept: it would take the reward of a video that is still playing.
        Log::Info("Reward based video ad is not ready yet");
        return false;
    }
    Log::Info("Showing Reward Video");
    rewardVideoFinishCallback = std::move(callback);
    // Cleared before Show, so that the opening of an earlier video cannot pass for this one's.
    videoOpened = false;
    // A video that has not opened within a second is reported as unrewarded, so that the caller is
    // not left waiting.
    After(Seconds(1), [this] {
        if (!videoOpened) Invoke(rewardVideoFinishCallback, false);
    });
    rewardBasedVideo->Show();
    return true;
}

void AdNetworkHandler::FinishVideo() {
    // Both members are reset before the callback runs, so a callback stored from inside it is
    // kept, and the reward does not carry over to the next video.
    Invoke(std::exchange(rewardVideoFinishCallback, {}), std::exchange(isRewarded, false));
    RequestRewardBasedVideo();
}

void AdNetworkHandler::LogEventsOf(Ad& ad, const QString& kind) {
    ad.OnLoaded.Subscribe(this, [kind] { Log::Info(kind + " loaded"); });
    ad.OnOpening.Subscribe(this, [kind] { Log::Info(kind + " opened"); });
    ad.OnClosed.Subscribe(this, [kind] { Log::Info(kind + " closed"); });
    ad.OnFailedToLoad.Subscribe(this, [kind](const QString& message) {
        Log::Warning("No " + kind.toLower() + " can be loaded: " + message + ".");
    });
}

}  // namespace orvane
