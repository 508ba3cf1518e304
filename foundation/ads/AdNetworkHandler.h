#pragma once

#include "platform/device/ads/BannerAd.h"
#include "platform/device/ads/RewardedAd.h"
#include "platform/engine/Component.h"

namespace orvane {

/// Keeps one advertisement of each kind loaded. Whether one may be shown is AdController's matter.
class AdNetworkHandler : public Component {
public:
    /// Told whether the reward was earned.
    using RewardCallback = std::function<void(bool)>;

    static inline Ref<AdNetworkHandler> Instance;

    /// None until requested.
    std::unique_ptr<BannerAd> bannerView;
    /// Raised each time a banner has loaded.
    Event<> BannerHeightChangeCallback;

    static AdRequest CreateAdRequest();

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    double GetBannerHeight() const { return bannerView ? bannerView->Height() : 0; }

    void RequestInterstitial();
    void ShowInterstitial();

    void RequestRewardBasedVideo();
    /// False, without a callback, when no video is loaded.
    bool ShowRewardBasedVideo(RewardCallback callback);

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void LogEventsOf(Ad& ad, const QString& kind);
    void FinishVideo();

    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewardBasedVideo;
    RewardCallback rewardVideoFinishCallback;
    bool videoOpened = false;
    bool isRewarded = false;
};

}  // namespace orvane
