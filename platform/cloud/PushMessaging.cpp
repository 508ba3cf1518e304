/*
 * Registers this device for push messages and passes on those that arrive. Once a token has been
 * asked for, each new socket registers again.
 */
#include "platform/cloud/PushMessaging.h"

#include <QGuiApplication>

#include "platform/device/Desktop.h"
#include "platform/device/DeviceId.h"

namespace orvane {

PushMessaging::PushMessaging(Connection& connection) : connection_(connection) {
    connection_.OnNewSocket.Subscribe(this, [this] {
        if (wanted_) GetToken();
    });
    connection_.OnEvent.Subscribe(this, [this](const QString& name, const Json& event) {
        if (name == "push") Receive(event);
    });
}

Task<CloudResult<QString>> PushMessaging::GetToken() {
    const auto request = connection_.Request("push.register", {{"deviceSecret", DeviceSecret()}});
    // Set after the request, which may dial and raise OnNewSocket: with the flag already true, the
    // first call would register twice.
    wanted_ = true;
    const auto asking = TextOf(request, this, "token");
    asking.Then(this, [this](const CloudResult<QString>& token) {
        // The exchange stores the new token and compares the old one, so registering again with an
        // unchanged token raises nothing.
        if (token.Ok() && std::exchange(token_, token.value) != token.value)
            OnTokenReceived(token_);
    });
    return asking;
}

void PushMessaging::Receive(const Json& event) {
    JsonReader in(event);
    const PushMessage message{in.Text("from"), in.Text("title"), in.Text("body")};
    if (!in.Ok()) return;
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        Desktop::Notify(message.title, message.body);
    }
    OnMessageReceived(message);
}

}  // namespace orvane
