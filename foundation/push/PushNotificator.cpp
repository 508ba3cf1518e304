/*
 * Requests this device's push token at start and keeps it in PushToken; the two subscriptions only
 * log.
 */
#include "foundation/push/PushNotificator.h"

#include "platform/cloud/Cloud.h"
#include "platform/engine/Log.h"

namespace orvane {

void PushNotificator::Start() {
    PushMessaging& push = Cloud::Instance->push;
    push.OnTokenReceived.Subscribe(
        this, [](const QString&) { Log::Info("Received Registration Token: "); });
    push.OnMessageReceived.Subscribe(this, [](const PushMessage& message) {
        Log::Info("Received a new message from: " + message.from);
    });
    push.GetToken().Then(this, [](const CloudResult<QString>& token) {
        // A failed request leaves PushToken as it was, so readers must expect it empty.
        if (token.Ok()) PushToken = token.value;
    });
}

}  // namespace orvane
