#pragma once

#include <functional>

#include "foundation/wallet/Global.h"

namespace orvane {

/// Offers a rewarded video for 25 coins or 150 cash, plays it and pays.
class RewardMiniGame {
public:
    enum class ResultCode { VideoFinished, VideoNotAvailable, UserDenied };
    /// Optional. It may outlive its caller, so wrap it in Guard.
    using OnEnd = std::function<void(ResultCode)>;

    static void Show(OnEnd onEnd, Global::CurrencyType rewardType);
    /// Any `start` but 0 only reports VideoFinished.
    static void Show(int start, OnEnd onEnd, Global::CurrencyType rewardType);
    static int GetAmount(Global::CurrencyType rewardType);

private:
    static void Watch(const OnEnd& onEnd, Global::CurrencyType rewardType);
    static void Pay(const OnEnd& onEnd, Global::CurrencyType rewardType);
    static void ReportAfterNotice(const QString& notice, const OnEnd& onEnd, ResultCode result);
};

}  // namespace orvane
