/*
 * Signs in through the sandbox's sheet with a new nonce for each login, which goes both into the
 * request and into the answer.
 */
#include "platform/device/social/AppleSignIn.h"

#include <QUuid>

#include "platform/device/social/SandboxSignIn.h"

namespace orvane {

Task<AppleSignInAnswer> AppleSignIn::Login() {
    // Id128 gives 32 hexadecimal digits, without braces or dashes.
    const QString nonce = QUuid::createUuid().toString(QUuid::Id128);
    return Transform(SandboxSignIn::Ask("Apple", nonce), this,
                     [nonce](const std::optional<SandboxUser>& user) -> AppleSignInAnswer {
                         if (!user) return {.error = "The sign-in was cancelled."};
                         return {.identityToken = user->token, .rawNonce = nonce};
                     });
}

}  // namespace orvane
