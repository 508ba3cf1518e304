/*
 * Builds a new strip after each load and keeps the display's banner height in step with its
 * visibility.
 */
#include "platform/device/ads/BannerAd.h"

#include "platform/device/ads/AdView.h"
#include "platform/engine/Display.h"

namespace orvane {

BannerAd::BannerAd(QString unitId) : Ad(std::move(unitId)) {
    OnLoaded.Subscribe(this, [this] {
        Destroy(view_);
        view_ = AdView::Show("BannerAd", *creative_);
        view_->setHeight(Height());
        view_->OnPressed.Subscribe(this, [this] { CoverScreen(*creative_); });
        SetWanted(wanted_);
    });
}

void BannerAd::SetWanted(bool wanted) {
    wanted_ = wanted;
    // Before the first load only the wish is kept; OnLoaded applies it once there is a view.
    if (!view_) return;
    view_->SetActive(wanted);
    Display::Get().bannerHeight = wanted ? Height() : 0;
}

}  // namespace orvane
