#pragma once

#include "platform/cloud/Connection.h"

namespace orvane {

struct PushMessage {
    QString from, title, body;
};

/// Messages to this device, which reach it while the game is running. One that comes while the
/// player is looking elsewhere is also shown as a notification.
class PushMessaging : public QObject {
public:
    explicit PushMessaging(Connection& connection);

    /// The token by which others reach this device. Messages come from the first call on.
    Task<CloudResult<QString>> GetToken();

    /// The token became known, perhaps only after a GetToken that failed.
    Event<const QString&> OnTokenReceived;
    Event<const PushMessage&> OnMessageReceived;

private:
    void Receive(const Json& event);

    Connection& connection_;
    bool wanted_ = false;
    QString token_;
};

}  // namespace orvane
