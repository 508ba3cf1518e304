#pragma once

#include <QColor>
#include <QSet>
#include <map>

#include "platform/device/Alarm.h"

namespace orvane {

/// A kind of notification, as a phone lists it in its settings.
struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    QString id, name, description;
    Importance importance = Importance::Default;
    bool publicOnLockScreen = false;
};

struct Notification {
    int id = 0;
    QString title, text;
    QString smallIcon;
    QColor color;
    double fireInSeconds = 0;
};

/// Local notifications. The desktop shows them, so they fire only while the game is running.
class Notifications {
public:
    static void RegisterChannel(const NotificationChannel& channel) {
        channels_.insert(channel.id);
    }
    /// Replaces a scheduled notification of the same id. The channel must be registered.
    static void Schedule(const Notification& notification, const QString& channelId);
    static void CancelAll() { scheduled_.clear(); }

private:
    static inline QSet<QString> channels_;
    static inline std::map<int, Alarm> scheduled_;
};

}  // namespace orvane
