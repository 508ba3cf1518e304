#pragma once

#include "platform/device/StoreReview.h"
#include "platform/engine/Component.h"

namespace orvane {

/// Asks the store for its review prompt, in two steps: each prompt needs its own preparation.
class InAppReview : public Component {
public:
    static inline Ref<InAppReview> Instance;
    static inline bool AllowReview = true;

    void CacheReviewFlow();
    /// Waits for a preparation that is still under way.
    void ShowReviewFlow();

protected:
    void Awake() override { Instance = this; }

private:
    Routine CacheFlow();
    Routine ReviewFlow();

    std::optional<StoreReview> reviewManager;
    std::optional<ReviewTicket> playReviewInfo;
    bool errorInCache = false;
};

}  // namespace orvane
