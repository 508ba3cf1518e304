#pragma once

#include <QLoggingCategory>
#include <QString>

namespace orvane {

/// The game's log, on standard error. Lines of the info level show only with
/// QT_LOGGING_RULES=orvane.info=true.
class Log {
public:
    static void Info(const QString& text) { qCInfo(Category).noquote() << text; }
    static void Warning(const QString& text) { qCWarning(Category).noquote() << text; }
    static void Error(const QString& text) { qCCritical(Category).noquote() << text; }

private:
    static const QLoggingCategory& Category() {
        static const QLoggingCategory category("orvane", QtWarningMsg);
        return category;
    }
};

}  // namespace orvane
