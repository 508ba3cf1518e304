/*
 * Schedules a single reminder on a notification channel that it registers itself, and can cancel
 * what is pending.
 */
#include "foundation/notifications/LocalNotificationManager.h"

#include "platform/device/Notifications.h"

namespace orvane::Quellin {

void LocalNotificationManager::SendNotification(const QString& title, const QString& message,
                                                int fireInSeconds) {
    // Shared by all calls, which is what makes a new reminder take the place of the old one.
    constexpr int kReminderId = 8597;
    const NotificationChannel channel{.id = "local_single_notif",
                                      .name = "Local Single Notification",
                                      .description = "Local one time notification.",
                                      .importance = NotificationChannel::Importance::High,
                                      .publicOnLockScreen = true};
    // Must come before the scheduling, since Android does not show a notification whose channel
    // does not exist. Registering the same channel again on later calls does no harm.
    Notifications::RegisterChannel(channel);
    Notifications::Schedule({.id = kReminderId,
                             .title = title,
                             .text = message,
                             .smallIcon = "notification_icon",
                             .color = Qt::red,
                             .fireInSeconds = static_cast<double>(fireInSeconds)},
                            channel.id);
}

// Goes by the whole app and not by the reminder's id.
void LocalNotificationManager::CancelNotifications() { Notifications::CancelAll(); }

}  // namespace orvane::Quellin
