/*
 * Drives the login screen: it checks what was typed, sends one request to ServerHandler and
 * answers with a pop-up. Requests go through WhileBusy, which holds the busy state until the
 * backend replies. The email and password answers use nothing of the screen, because they may
 * arrive after it has gone.
 */
#include "profile/accounts/ui/LoginUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "profile/ProfileHandler.h"

namespace orvane {

void LoginUI::Start() {
    StackedUI::Start();
    appleSeperator->setVisible(false);
    appleButton->setVisible(false);
    // Return moves from the email to the password, and from there submits.
    emailInput->OnSubmit.Subscribe(passwordInput, &InputField::Focus);
    passwordInput->OnSubmit.Subscribe(this, &LoginUI::Login);
}

void LoginUI::OnButtonPressed(const QString& name) {
    using namespace account_screens;
    if (name == "Login") Login();
    if (name == "ForgotPassword") ForgotPassword();
    if (name == "FBLogin") {
        const SocialAnswers answers{"FBLogin", "FBLoginAccountCreated", "LOGIN FAILED!",
                                    "We were unable to login into your account."};
        ServerHandler::Instance->LoginAsFacebook(WhileBusy(this, busy, answers));
    }
    if (name == "AppleLogin") {
        const SocialAnswers answers{"AppleLogin", "AppleLoginAccountCreated"};
        ServerHandler::Instance->LoginAsApple(WhileBusy(this, busy, answers));
    }
    // The base class gets each name, including those handled above.
    StackedUI::OnButtonPressed(name);
}

void LoginUI::Login() {
    using namespace account_screens;
    // Return must not repeat the request from behind the pop-up that answers it.
    forceActiveFocus();
    if (!ProfileHandler::IsValidEmail(emailInput->text)) {
        return Tell("INVALID EMAIL!", "You've entered invalid email. Please enter valid email.");
    }
    // Trimming serves only this test: a password of three spaces is refused, but " abc " is sent
    // with its spaces.
    if (passwordInput->text->trimmed().isEmpty()) {
        return Tell("PASSWORD REQUIRED!", "Please enter your password.");
    }
    const auto answer = [](ServerHandler::ResponseType result) {
        // Everything but Success counts as a failed login, a cancellation included.
        if (result != ServerHandler::ResponseType::Success) {
            return Tell("LOGIN FAILED!", "Please check your email and password.");
        }
        Celebrate("LOGGED IN!", "You've successfully logged into your account.", "CustomLogin");
    };
    ServerHandler::Instance->LoginAsCustom(emailInput->text, passwordInput->text,
                                           WhileBusy(this, busy, answer));
}

void LoginUI::ForgotPassword() {
    using namespace account_screens;
    if (!ProfileHandler::IsValidEmail(emailInput->text)) {
        return Tell("INVALID EMAIL!", "Please enter your email to reset the password.");
    }
    const auto answer = [](ServerHandler::ResponseType result) {
        if (result != ServerHandler::ResponseType::Success) {
            return Tell("FAILED!",
                        "Unable to send the password reset email. Please check your email id.");
        }
        // Tell is given no follow-up here, unlike Celebrate after a login, so the player stays on
        // this screen and can log in once the password is reset.
        Tell("EMAIL SENT!",
             "Password reset email has been sent to your email id. Please follow the link provided "
             "in that email to reset password.");
        AnalyticsController::LogEvent("ForgotPasswordEmailSent");
    };
    ServerHandler::Instance->ForgotPassword(emailInput->text, WhileBusy(this, busy, answer));
}

}  // namespace orvane
