#include "platform/device/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>

#include "platform/device/DataFolder.h"
#include "platform/device/Network.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

bool HasDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform.startsWith("wayland");
}

/// The application's icon as a picture file, since the notifier cannot read the program's own
/// resources. Written once a run; empty when there is no icon or nowhere to write it.
QString IconFile() {
    static const QString path = [] {
        const QIcon icon = QGuiApplication::windowIcon();
        if (icon.isNull() || DataFolder::Path().isEmpty()) return QString();
        const QString file = DataFolder::File("notification-icon.png");
        return icon.pixmap(128).save(file, "PNG") ? file : QString();
    }();
    return path;
}

}  // namespace

void Desktop::OpenUrl(const QString& address) {
    const QUrl url(address);
    if (!IsWebAddress(url) && url.scheme() != "mailto") {
        return Log::Warning("Not opened, as it is not a web address: " + address);
    }
    OnUrlOpened(address);
    if (HasDesktop()) QDesktopServices::openUrl(url);
}

QStringList Desktop::NotifierArguments(const QString& title, const QString& text) {
    QStringList arguments{"--app-name", QGuiApplication::applicationDisplayName()};
    if (const QString icon = IconFile(); !icon.isEmpty()) arguments << "--icon" << icon;
    // The body is markup to the desktop, and may hold another player's name.
    return arguments << "--" << title << text.toHtmlEscaped();
}

void Desktop::Notify(const QString& title, const QString& text) {
    OnNotified(title, text);
    if (!HasDesktop()) return;
    const QString notifier = QStandardPaths::findExecutable("notify-send");
    if (notifier.isEmpty()) return;
    QProcess::startDetached(notifier, NotifierArguments(title, text));
}

}  // namespace orvane
