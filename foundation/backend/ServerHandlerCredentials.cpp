/*
 * Runs the Facebook and Apple sign-ins as routines and reduces each answer to the plain strings
 * its callback takes. A routine that runs to its end invokes its callback once, after a failure
 * too, so callers tell the outcome by whether the strings are empty.
 */
#include "foundation/backend/ServerHandler.h"
#include "platform/device/social/AppleSignIn.h"
#include "platform/device/social/SocialNetwork.h"
#include "platform/engine/Loop.h"

namespace orvane {

Routine ServerHandler::FacebookLogin(std::function<void(const QString&)> callback) {
    QString socialId;
    if (!SocialNetwork::IsLoggedIn()) {
        const auto login =
            SocialNetwork::LogInWithReadPermissions({"public_profile", "email", "user_friends"});
        AWAIT(login);
        socialId = JsonReader(login.Result()).TextOr("user_id");
    }
    Invoke(callback, socialId);
}

Routine ServerHandler::AppleLogin(std::function<void(const QString&, const QString&)> callback) {
    const Ref<AppleSignIn> signIn = AddComponent<AppleSignIn>(this);
    signIn->setObjectName("AppleLoginObject");
    const auto login = signIn->Login();
    AWAIT(login);
    Destroy(signIn);
    // An answer with an error is swapped for a blank one, so no half-filled token gets through.
    const AppleSignInAnswer answer =
        login.Result().error.isEmpty() ? login.Result() : AppleSignInAnswer();
    Invoke(callback, answer.identityToken, answer.rawNonce);
}

}  // namespace orvane
