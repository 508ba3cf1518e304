/*
 * Runs the profile page. SetProfile turns the profile and the server's sign-in state into the
 * texts and button flags, once at the start and again on each profile update. Button presses and
 * tab changes both go through OnButtonPressed, which picks the action by name. Signing out and
 * deleting share one kind of answer, which resets the local data only after the backend reports
 * success.
 */
#include "profile/accounts/ui/ProfileUI.h"

#include "foundation/BuildSettings.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/share/IntentShare.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/ui/EditNameUI.h"
#include "profile/accounts/ui/LoginUI.h"
#include "profile/accounts/ui/RegistrationUI.h"
#include "profile/avatars/ui/AvatarFrameUI.h"
#include "profile/avatars/ui/AvatarsUI.h"
#include "profile/leaderboards/ui/AdminLeaderboardUI.h"

namespace orvane {
namespace {

// Blank text becomes "N/A"; other text is returned as it is, with its outer spaces.
QString OrNotAvailable(const QString& text) { return text.trimmed().isEmpty() ? "N/A" : text; }

/// How the page answers a sign-out or a deletion. Only a success may cost the device its data.
struct LeavingAnswers {
    // The lists in SignOut and DeleteAccount fill these by position, so the order must match. Only
    // pointers are kept, so the texts must outlive the request, as literals do.
    const char *event, *title, *text, *failureTitle, *failureText;

    void operator()(ServerHandler::ResponseType result) const {
        if (result != ServerHandler::ResponseType::Success) {
            return account_screens::Tell(failureTitle, failureText);
        }
        // The default data is loaded before the pop-up, because acknowledging that leads to the
        // main menu, which should find the signed-out state. Only singletons are used, as the page
        // may have gone by now.
        ProfileHandler::Instance->LoadDefaultData();
        account_screens::Celebrate(title, text, event);
    }
};

}  // namespace

void ProfileUI::Start() {
    SetProfile(ProfileHandler::Instance->Profile);
    ProfileHandler::Instance->OnProfileUpdate.Subscribe(this, &ProfileUI::SetProfile);
    // A tab acts through its object name, so that must be a name OnButtonPressed knows, such as
    // "StatsView".
    tabs->OnToggleChange.Subscribe(
        this, [this](int index) { OnButtonPressed(tabs->toggles[index]->objectName()); });
    StackedUI::Start();
}

void ProfileUI::SetProfile(const ProfileInfo& profile) {
    profileDisplayUI->SetProfile(profile);
    nameText = profile.name;
    emailText = OrNotAvailable(profile.email);
    userIdText = OrNotAvailable(profile.fbId);
    // Tests the id itself, since userIdText holds "N/A" when there is none.
    share = !profile.fbId.trimmed().isEmpty();

    const ServerHandler* server = ServerHandler::Instance;
    // Exactly one of canRegister, login and signout comes out true. For example, a registered
    // player who is not signed in gets only login. The Facebook flag reads signout, so it must be
    // set after it.
    const bool registered = server->HasUserRegistered(), signedIn = server->IsAuthenticated();
    canRegister = !registered;
    login = registered && !signedIn;
    signout = registered && signedIn;
    fblogin = signout && !server->HasFacebookLinked();
    admin = signedIn && build_settings::kAdministrators.contains(profile.email);
}

void ProfileUI::ShowSection(bool isProfile) {
    profileSection->setVisible(isProfile);
    statsSection->setVisible(!isProfile);
}

void ProfileUI::OnButtonPressed(const QString& name) {
    static const QStringList kNeedNetwork{"Register", "Login", "Signout", "Delete"};
    // The early return also keeps the name from the base class. "Delete" is stopped here before
    // its confirmation is shown.
    if (kNeedNetwork.contains(name) && !Network::IsReachable()) {
        return account_screens::Tell("NO INTERNET CONNECTION!",
                                     "Please check your internet connection and then try again.");
    }
    if (name == "Name") EditNameUI::ShowUI();
    if (name == "Register") RegistrationUI::ShowUI();
    if (name == "Login") LoginUI::ShowUI();
    if (name == "Signout") SignOut();
    if (name == "Delete") {
        // DeleteAccount is reached only through this confirmation, so if no pop-up opens, nothing
        // is deleted.
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
            shown->SetData(
                "DELETE ACCOUNT?",
                "This account will be deleted permanently. Are you sure you want to delete "
                "your account?",
                Guard(this, [this] { DeleteAccount(); }));
    }
    if (name == "FBLink") LinkFacebook();
    if (name == "UserId") ShareUserId();
    // "Profile" opens the avatar selection; "ProfileView" below switches back to the page's
    // profile section.
    if (name == "Profile") {
        AvatarsUI::ShowUI();
        AnalyticsController::LogEvent("AvatarsPressed");
    }
    if (name == "Frames") AvatarFrameUI::ShowUI();
    if (name == "StatsView") {
        ShowSection(false);
        AnalyticsController::LogEvent("StatsPressed");
    }
    if (name == "ProfileView") ShowSection(true);
    if (name == "Admin") AdminLeaderboardUI::ShowUI();
    StackedUI::OnButtonPressed(name);
}

void ProfileUI::SignOut() {
    const LeavingAnswers answers{
        "SignedOut", "SIGNED OUT!", "You have been signed out successfully.", "SIGN OUT FAILED!",
        "Your progress could not be saved to your account, so you are still signed in. Please try "
        "again."};
    ServerHandler::Instance->SignOut(account_screens::WhileBusy(this, loader, answers), true);
}

void ProfileUI::DeleteAccount() {
    const LeavingAnswers answers{"AccountDeleted", "ACCOUNT DELETED!",
                                 "Your account has been deleted successfully.", "DELETION FAILED!",
                                 "We were unable to delete your account. Please try again."};
    ServerHandler::Instance->DeleteAccount(account_screens::WhileBusy(this, loader, answers));
}

void ProfileUI::LinkFacebook() {
    using namespace account_screens;
    // This answer changes the page, so it captures it and goes through Guard. WhileBusy would
    // deliver it even after the page had gone.
    const auto answer = [this](ServerHandler::ResponseType result) {
        if (result == ServerHandler::ResponseType::Canceled) {
            Tell("FACEBOOK LINK FAILED!", "Facebook login was not successful. Please try again.");
        } else if (result == ServerHandler::ResponseType::Failed) {
            Tell("FACEBOOK LINK FAILED!",
                 "Your facebook account is already registered or linked with another account.");
        } else if (result == ServerHandler::ResponseType::Success) {
            Tell("FACEBOOK LINKED!",
                 "Facebook has been linked with your account. You may now use fb avatar from "
                 "avatars selection.");
            // Hides the link button at once, without waiting for the next SetProfile.
            fblogin = false;
            AnalyticsController::LogEvent("FBLinked");
        }
    };
    ServerHandler::Instance->LinkFacebook(Guard(this, answer));
}

void ProfileUI::ShareUserId() const {
    // SetProfile sets share and userIdText from the same id, so past this check the text is a real
    // id and not "N/A".
    if (!share) {
        return account_screens::Tell(
            "FACEBOOK REQUIRED!",
            "Game account should be linked with facebook to get the user id.");
    }
    Quellin::IntentShare::Share("Hi, Here is my user id for @orvane - " + *userIdText);
}

}  // namespace orvane
