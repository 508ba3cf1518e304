#pragma once

#include <QString>

namespace orvane::Quellin {

/// The one reminder that the game can leave for a player who is elsewhere.
class LocalNotificationManager {
public:
    /// Replaces a reminder that has not fired yet.
    static void SendNotification(const QString& title, const QString& message, int fireInSeconds);
    static void CancelNotifications();
};

}  // namespace orvane::Quellin
