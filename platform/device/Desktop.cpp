#include "platform/device/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>

#include "platform/device/Alarm.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Network.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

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

constexpr double kSecondsOfNotices = 60;

/// The notices of the last minute, and those held back since, of which the newest is shown.
struct Notices {
    QList<double> shownAt;
    int held = 0;
    QString title, text;
    Alarm release;
} notices;

void Show(const QString& title, const QString& text) {
    notices.shownAt.append(Time::Real());
    Desktop::OnNotified(title, text);
    if (!HasDesktop()) return;
    const QString notifier = QStandardPaths::findExecutable("notify-send");
    if (notifier.isEmpty()) return;
    QProcess::startDetached(notifier, Desktop::NotifierArguments(title, text));
}

void ShowHeld() {
    const int others = std::exchange(notices.held, 0) - 1;
    Show(notices.title,
         others > 0 ? QString("%1\nAnd %2 more.").arg(notices.text).arg(others) : notices.text);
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
    const double now = Time::Real();
    notices.shownAt.removeIf([now](double at) { return now - at >= kSecondsOfNotices; });
    if (notices.held == 0 && notices.shownAt.size() < kNoticesPerMinute) return Show(title, text);
    notices.title = title;
    notices.text = text;
    if (notices.held++ > 0) return;
    notices.release.Set(notices.shownAt.front() + kSecondsOfNotices - now, ShowHeld);
}

}  // namespace orvane
