/*
 * Prepares the store's review prompt in one routine and shows it in another; the two meet through
 * playReviewInfo and errorInCache. Showing may be asked for before the preparation ends, but with
 * no preparation at all it keeps waiting.
 */
#include "foundation/review/InAppReview.h"

#include "foundation/BuildSettings.h"
#include "foundation/analytics/AnalyticsController.h"

namespace orvane {

void InAppReview::CacheReviewFlow() {
    if (AllowReview) StartRoutine(CacheFlow());
}

void InAppReview::ShowReviewFlow() {
    if (AllowReview) StartRoutine(ReviewFlow());
}

Routine InAppReview::CacheFlow() {
    // An earlier failure left standing would end ReviewFlow's wait before this request has its
    // answer.
    errorInCache = false;
    if (!reviewManager) reviewManager.emplace(build_settings::StorePage());
    const auto request = reviewManager->RequestReviewFlow();
    AWAIT(request);
    if (request.Result()) {
        playReviewInfo = request.Result();
    } else {
        errorInCache = true;
        AnalyticsController::LogEvent("InAppReviewCacheFailed");
    }
}

Routine InAppReview::ReviewFlow() {
    AnalyticsController::LogEvent("InAppReviewRequested");
    AWAIT(UntilOwn([this] { return playReviewInfo || errorInCache; }));
    if (!playReviewInfo) co_return;
    if (std::exchange(errorInCache, false)) {
        AnalyticsController::LogEvent("InAppReviewCacheFailed");
        co_return;
    }
    const auto prompt = reviewManager->LaunchReviewFlow(*playReviewInfo);
    AWAIT(prompt);
    // Dropped after a failed launch too, so no later prompt reuses this ticket.
    playReviewInfo.reset();
    AnalyticsController::LogEvent(prompt.Result() ? "InAppReviewFlowCompleted"
                                                  : "InAppReviewFlowFailed");
}

}  // namespace orvane
