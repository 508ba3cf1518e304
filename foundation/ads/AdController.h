#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Advertisements as the rest of the game sees them. Banner and interstitials obey the player's
/// switch, which is off by default; rewarded videos do not.
class AdController : public Component {
public:
    static inline Ref<AdController> Instance;

    bool IsVIPAdsDisabled() const;
    void SetIsVIPAdsDisabled(bool disabled);

    /// Shows or hides the banner as the switch says.
    void HandleAdsVisibility();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    /// The canvas units to keep free at the bottom of a match, a margin included.
    double GetBannerHeight() const;

    void ShowInterstitial(const QString& location = "default");
    /// False when no video is ready. Otherwise the callback learns, once the video is closed,
    /// whether it earned the reward; it may outlive its caller, so wrap it in Guard.
    bool ShowRewardVideo(std::function<void(bool)> callback);

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace orvane
