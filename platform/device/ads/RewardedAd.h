#pragma once

#include "platform/device/ads/Ad.h"

namespace orvane {

struct AdReward {
    int amount;
    QString type;
};

/// A short clip that earns its reward when watched to the end. It can be closed earlier.
class RewardedAd : public Ad {
public:
    using Ad::Ad;

    void Show();

    Event<const AdReward&> OnRewardEarned;
};

}  // namespace orvane
