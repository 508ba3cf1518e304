#include "platform/device/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "platform/device/Network.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

bool HasDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform.startsWith("wayland");
}

}  // namespace

void Desktop::OpenUrl(const QString& address) {
    const QUrl url(address);
    if (!IsWebAddress(url) && url.scheme() != "mailto") {
        return Log::Warning("Not opened, as it is no web address: " + address);
    }
    OnUrlOpened(address);
    if (HasDesktop()) QDesktopServices::openUrl(url);
}

void Desktop::Notify(const QString& title, const QString& text) {
    OnNotified(title, text);
    if (!HasDesktop()) return;
    const QString notifier = QStandardPaths::findExecutable("notify-send");
    if (notifier.isEmpty()) return;
    // The body is markup to the desktop, and may hold another player's name.
    QProcess::startDetached(notifier, {"--app-name", QGuiApplication::applicationDisplayName(),
                                       "--", title, text.toHtmlEscaped()});
}

}  // namespace orvane
