#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Obtains the token by which the other members of a public room can notify this device.
class PushNotificator : public Component {
public:
    static inline Ref<PushNotificator> Instance;
    /// Empty until it is known.
    static inline QString PushToken;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace orvane
