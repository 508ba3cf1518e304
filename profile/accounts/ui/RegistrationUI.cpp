/*
 * Drives the registration screen: it checks name, email and password in that order, stops at the
 * first that fails, and then asks ServerHandler for the account. The Facebook and Apple buttons
 * skip these fields and use the provider's sign-in. Requests share the busy state through
 * WhileBusy, and their answers use nothing of the screen, which may be gone by then.
 */
#include "profile/accounts/ui/RegistrationUI.h"

#include "profile/ProfileHandler.h"
#include "profile/accounts/ui/LoginUI.h"

namespace orvane {
namespace {

// The message in Register spells this number out, so change both together.
constexpr int kShortestPassword = 6;

}  // namespace

void RegistrationUI::Start() {
    StackedUI::Start();
    nameInput->SetLongest(ProfileInfo::kLongestName);
    appleSeperator->setVisible(false);
    appleButton->setVisible(false);
    nameInput->OnSubmit.Subscribe(emailInput, &InputField::Focus);
    emailInput->OnSubmit.Subscribe(passwordInput, &InputField::Focus);
    passwordInput->OnSubmit.Subscribe(this, &RegistrationUI::Register);
}

void RegistrationUI::OnButtonPressed(const QString& name) {
    using namespace account_screens;
    if (name == "Register") Register();
    if (name == "Login") LoginUI::ShowUI();
    if (name == "FBLogin") {
        // The first event is for signing in to an existing account, the second for a newly created
        // one. The default failure texts stay, since they speak of registration.
        const SocialAnswers answers{"FBRegisterLogin", "FBRegister"};
        ServerHandler::Instance->LoginAsFacebook(WhileBusy(this, busy, answers));
    }
    if (name == "AppleLogin") {
        const SocialAnswers answers{"AppleRegisterLogin", "AppleRegister"};
        ServerHandler::Instance->LoginAsApple(WhileBusy(this, busy, answers));
    }
    StackedUI::OnButtonPressed(name);
}

void RegistrationUI::Register() {
    using namespace account_screens;
    // Return must not repeat the request from behind the pop-up that answers it.
    forceActiveFocus();
    // The trimmed name is both checked and sent.
    const QString name = nameInput->text->trimmed();
    if (!CheckName(name)) return;
    if (!ProfileHandler::IsValidEmail(emailInput->text)) {
        return Tell("INVALID EMAIL", "Entered email id is not valid. Please use valid email id.");
    }
    // Outer spaces do not count towards the length: "  abc  " has seven characters but counts as
    // three and is refused. The password is still sent as typed.
    if (passwordInput->text->trimmed().size() < kShortestPassword) {
        return Tell("INVALID PASSWORD", "Password must be at least 6 characters in length.");
    }
    const auto answer = [](ServerHandler::ResponseType result) {
        if (result != ServerHandler::ResponseType::Success) {
            return Tell("REGISTRATION FAILED!", "Please check your email and password.");
        }
        Celebrate("ACCOUNT CREATED!", "Your account has been created successfully.",
                  "CustomRegister");
    };
    ServerHandler::Instance->RegisterCustom(name, emailInput->text, passwordInput->text,
                                            WhileBusy(this, busy, answer));
}

}  // namespace orvane
