/*
 * Gives each notification id an alarm of its own, which hands the title and text to the desktop
 * when due.
 */
#include "platform/device/Notifications.h"

#include "platform/device/Desktop.h"
#include "platform/engine/Log.h"

namespace orvane {

void Notifications::Schedule(const Notification& notification, const QString& channelId) {
    if (!channels_.contains(channelId)) return Log::Error("No notification channel " + channelId);
    // Captures a copy, since the alarm fires after this call has returned.
    scheduled_[notification.id].Set(notification.fireInSeconds, [notification] {
        Desktop::Notify(notification.title, notification.text);
    });
}

}  // namespace orvane
