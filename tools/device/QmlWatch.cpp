/*
 * Echoes each Qt message to standard error and keeps the warnings about templates until Take
 * empties the list. Qt may call the handler from any thread, hence the lock.
 */
#include "tools/device/QmlWatch.h"

#include <QRegularExpression>
#include <cstdio>
#include <mutex>

namespace orvane::qml_watch {
namespace {

std::mutex warningsMutex;
QStringList warnings;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression aboutTemplates(
        R"(^(qml|js|qt\.(qml|quick|svg))\b|qrc:|\bQML |\bQQml|\bQQuick)");
    const QString line = QString(context.category) + ": " + message;
    std::fprintf(stderr, "%s\n", qPrintable(line));
    // The category leads the line, so messages from categories that begin with "orvane" are
    // printed but not kept.
    if (type == QtDebugMsg || type == QtInfoMsg || line.startsWith("orvane")) return;
    if (!line.contains(aboutTemplates)) return;
    const std::scoped_lock lock(warningsMutex);
    warnings.append(message);
}

}  // namespace

void Install() { qInstallMessageHandler(OnMessage); }

QStringList Take() {
    const std::scoped_lock lock(warningsMutex);
    return std::exchange(warnings, {});
}

}  // namespace orvane::qml_watch
