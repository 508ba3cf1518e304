#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace orvane {

/// Asks the server to notify other players in this player's name, where the operator allows it.
class CloudFunctionsHandler : public Component {
public:
    static inline Ref<CloudFunctionsHandler> Instance;
    static inline bool AllowSendPushAll = false;
    static inline bool AllowSendPushRoom = false;

    void SendPushToAll();
    void SendPushToTokens(const QStringList& tokens);

protected:
    void Awake() override { Instance = this; }

private:
    void Call(const QString& function, const Json& payload);
};

}  // namespace orvane
