/*
 * Puts the player's stored switch in front of AdNetworkHandler. Banner and interstitial requests
 * pass through only while ads are enabled, but HideBanner always does. A newly loaded banner or a
 * changed switch leads to HandleAdsVisibility, which shows or hides the banner.
 */
#include "foundation/ads/AdController.h"

#include "foundation/ads/AdNetworkHandler.h"
#include "foundation/prefs/AppPrefs.h"

namespace orvane {
namespace {

constexpr const char* kAdsDisabledKey = "VIPAdsDisabled";
constexpr double kBannerMargin = 100;

}  // namespace

void AdController::Start() {
    AdNetworkHandler::Instance->BannerHeightChangeCallback.Subscribe(
        this, &AdController::HandleAdsVisibility);
}

// Without a saved value, the default of 1 counts as disabled.
bool AdController::IsVIPAdsDisabled() const { return AppPrefs::GetInt(kAdsDisabledKey, 1) == 1; }

void AdController::SetIsVIPAdsDisabled(bool disabled) {
    // Saved first, since HandleAdsVisibility reads the switch back.
    AppPrefs::SetInt(kAdsDisabledKey, disabled ? 1 : 0);
    HandleAdsVisibility();
}

void AdController::HandleAdsVisibility() {
    if (IsVIPAdsDisabled()) return HideBanner();
    ShowBanner();
}

void AdController::RequestBanner() {
    if (!IsVIPAdsDisabled()) AdNetworkHandler::Instance->RequestBanner();
}

void AdController::ShowBanner() {
    if (!IsVIPAdsDisabled()) AdNetworkHandler::Instance->ShowBanner();
}

void AdController::HideBanner() { AdNetworkHandler::Instance->HideBanner(); }

double AdController::GetBannerHeight() const {
    // A banner height of 50 gives 150; while no banner exists, the margin of 100 is still kept.
    return IsVIPAdsDisabled() ? 0 : AdNetworkHandler::Instance->GetBannerHeight() + kBannerMargin;
}

void AdController::ShowInterstitial(const QString& /*location*/) {
    if (!IsVIPAdsDisabled()) AdNetworkHandler::Instance->ShowInterstitial();
}

bool AdController::ShowRewardVideo(std::function<void(bool)> callback) {
    return AdNetworkHandler::Instance->ShowRewardBasedVideo(std::move(callback));
}

}  // namespace orvane
