#pragma once

#include "platform/engine/Component.h"

namespace orvane {

struct AppleSignInAnswer {
    /// Empty when the player signed in.
    QString error;
    /// The token holds only together with this nonce.
    QString identityToken, rawNonce;
};

/// Apple's sign-in. The server's sandbox plays its part.
class AppleSignIn : public Component {
public:
    Task<AppleSignInAnswer> Login();
};

}  // namespace orvane
