/*
 * Passes event names on to the analytics of the shared Cloud.
 */
#include "foundation/analytics/AnalyticsController.h"

#include "platform/cloud/Cloud.h"

namespace orvane {

void AnalyticsController::LogEvent(const QString& name) {
    Cloud::Instance->analytics.LogEvent(name);
}

}  // namespace orvane
