#pragma once

#include "platform/device/ads/Ad.h"

namespace orvane {

/// A strip over the full width at the bottom of the screen. Once loaded it shows unless it was
/// hidden; a tap opens its advertisement on the whole screen.
class BannerAd : public Ad {
public:
    explicit BannerAd(QString unitId);

    void Show() { SetWanted(true); }
    void Hide() { SetWanted(false); }
    /// In canvas units.
    static constexpr double Height() { return 132; }

private:
    void SetWanted(bool wanted);

    Ref<AdView> view_;
    bool wanted_ = true;
};

}  // namespace orvane
