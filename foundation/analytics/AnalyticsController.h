#pragma once

#include <QString>

namespace orvane {

/// Counts what players do, by bare event names.
class AnalyticsController {
public:
    static void LogEvent(const QString& name);
};

}  // namespace orvane
