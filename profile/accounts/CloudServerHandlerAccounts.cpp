/*
 * Runs the account operations, from signing in and registering to signing out and deletion. Those
 * that talk to a service start a routine, return at once and answer through their callback.
 * Signing in does not itself load the player's data: the changed session reaches AuthStateChanged,
 * which listens to the lock, and the lock's snapshots lead to the fetch or the first upload.
 * Signing out and deleting stop that listening before the account goes.
 */
#include "multiplayer/MultiplayerDataController.h"
#include "platform/device/social/SocialNetwork.h"
#include "profile/ProfileHandler.h"
#include "profile/accounts/CloudServerHandler.h"

namespace orvane {
namespace {

// The limit itself is excluded: an account 9,999 ms old is new, one of 10,000 ms is not.
constexpr qint64 kNewAccountMilliseconds = 10'000;

ServerHandler::ResponseType ResponseOf(const CloudStatus& status) {
    using enum ServerHandler::ResponseType;
    if (status.Ok()) return Success;
    return status.IsCanceled() ? Canceled : Failed;
}

// Both parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle across the wait.
Routine ReportOutcome(Task<CloudStatus> task, ServerHandler::Callback callback) {
    AWAIT(task);
    Invoke(callback, ResponseOf(task.Result()));
}

}  // namespace

void CloudServerHandler::LoginAsGuest(Callback callback) {
    // The account has no lock yet, so its first snapshot uploads everything.
    StartRoutine(ReportOutcome(auth().SignInAnonymously(), callback));
}

void CloudServerHandler::LoginAsCustom(QString email, QString password, Callback callback) {
    StartRoutine(ReportOutcome(auth().SignIn(email, password), callback));
}

void CloudServerHandler::ForgotPassword(QString email, Callback callback) {
    StartRoutine(ReportOutcome(auth().SendPasswordReset(email), callback));
}

void CloudServerHandler::LoginAsFacebook(Callback callback) {
    StartRoutine(UseFacebook(false, callback));
}

void CloudServerHandler::LinkFacebook(Callback callback) {
    StartRoutine(UseFacebook(true, callback));
}

Routine CloudServerHandler::UseFacebook(bool link, Callback callback) {
    QString socialId;
    AWAIT(FacebookLogin([&socialId](const QString& id) { socialId = id; }));
    // The session decides here, not the id. A login that yields a session but no id still goes on,
    // and only the adoption of the identity is skipped.
    if (!SocialNetwork::IsLoggedIn()) co_return Invoke(callback, ResponseType::Canceled);

    const Credential credential = Credential::Facebook(SocialNetwork::AccessToken());
    const auto task = link ? auth().Link(credential) : auth().SignIn(credential);
    AWAIT(task);
    if (!task.Result().Ok()) {
        // So that the next attempt asks afresh who the player is.
        SocialNetwork::LogOut();
    } else if (!socialId.isEmpty()) {
        AdoptSocialIdentity(socialId);
    }
    // Linking adds a credential to an account that is already there, so only a sign-in can answer
    // NewUser.
    Invoke(callback, link ? ResponseOf(task.Result()) : SocialResponseOf(task.Result()));
}

void CloudServerHandler::AdoptSocialIdentity(const QString& socialId) {
    const Account account = auth().CurrentUser().value_or(Account());
    ProfileInfo& profile = ProfileHandler::Instance->Profile;
    // Only a placeholder name gives way: with the display name "Ann", "Guest12" becomes "Ann"
    // while "Bob" stays. The e-mail likewise fills a gap only, but the social id is replaced each
    // time.
    if (!account.displayName.isEmpty() && profile.name.startsWith("Guest")) {
        profile.name = account.displayName;
    }
    if (profile.email.isEmpty()) profile.email = account.email;
    profile.fbId = socialId;
    MultiplayerDataController::Instance->ConnectToServer(true);
}

void CloudServerHandler::LoginAsApple(Callback callback) {
    StartRoutine(SignInWithApple(callback));
}

Routine CloudServerHandler::SignInWithApple(Callback callback) {
    Credential credential;
    AWAIT(AppleLogin([&credential](const QString& token, const QString& nonce) {
        credential = Credential::Apple(token, nonce);
    }));
    // The credential is filled only by the login's answer. Without both parts there is nothing to
    // sign in with, and the account service is not asked.
    if (credential.token.isEmpty() || credential.nonce.isEmpty()) {
        co_return Invoke(callback, ResponseType::Canceled);
    }
    const auto task = auth().SignIn(credential);
    AWAIT(task);
    Invoke(callback, SocialResponseOf(task.Result()));
}

// A social sign-in creates the account when there is none, so its age tells the two cases apart:
// created 3,000 ms ago it gives NewUser, 60,000 ms ago Success.
ServerHandler::ResponseType CloudServerHandler::SocialResponseOf(const CloudStatus& status) {
    if (!status.Ok() || !auth().CurrentUser()) return ResponseOf(status);
    const qint64 age = Time::DeviceMillis() - auth().CurrentUser()->createdAt;
    return age < kNewAccountMilliseconds ? ResponseType::NewUser : ResponseType::Success;
}

void CloudServerHandler::RegisterCustom(QString name, QString email, QString password,
                                        Callback callback) {
    StartRoutine(Register(name, email, password, callback));
}

Routine CloudServerHandler::Register(QString name, QString email, QString password,
                                     Callback callback) {
    const auto task = auth().Register(email, password);
    AWAIT(task);
    if (task.Result().Ok()) {
        // Set before the fetch, because an account without a copy gets its first one from this
        // profile.
        ProfileHandler::Instance->Profile.name = name;
        ProfileHandler::Instance->Profile.email = email;
        // The fetch finds no copy and uploads this one, based on the version that it read.
        FetchProfile();
    } else if (!IsAuthenticated()) {
        ProfileHandler::Instance->SaveOfflineData();
    }
    Invoke(callback, ResponseOf(task.Result()));
}

void CloudServerHandler::SignOut(Callback callback, bool updateProfileBeforeSignout) {
    StartRoutine(SignOutRoutine(callback, updateProfileBeforeSignout));
}

// With uploadFirst, a device that the lock has not confirmed skips the upload, so uploaded stays
// false and the sign-out fails with the session intact. Without it, the session ends whatever is
// still unsent.
Routine CloudServerHandler::SignOutRoutine(Callback callback, bool uploadFirst) {
    if (uploadFirst) {
        bool uploaded = false;
        const Outcome note = [&uploaded](bool ok) { uploaded = ok; };
        if (hasDeviceChecked) AWAIT(UpdateProfileInternal(true, note));
        if (!uploaded) co_return Invoke(callback, ResponseType::Failed);
    }
    ProfileHandler::Instance->MarkFullDataToUpload();
    // Ends the lock listener and any running fetch first, so that neither acts on an account that
    // is being left.
    StopWatchingAccount();
    auth().SignOut();
    // Set here as well, so that the callback finds the player signed out even if the state
    // listener has not run yet.
    SetIsAuthenticated(false);
    Invoke(callback, ResponseType::Success);
}

void CloudServerHandler::DeleteAccount(Callback callback) { StartRoutine(DeleteRoutine(callback)); }

/// The server removes the account and its two documents in one step, so a failure loses nothing.
Routine CloudServerHandler::DeleteRoutine(Callback callback) {
    // The vanishing lock would look like a new account's, and be written again.
    StopWatchingAccount();
    const auto task = auth().Delete();
    AWAIT(task);
    // The session still stands after a failure, so this starts the listening again that was
    // stopped above.
    if (!task.Result().Ok()) AuthStateChanged();
    Invoke(callback, ResponseOf(task.Result()));
}

// A stored id counts too: it marks a player whose session ended by itself, and UpdateProfile then
// keeps saving offline.
bool CloudServerHandler::HasUserRegistered() const {
    return IsAuthenticated() || !ProfileHandler::StoredUserId().isEmpty();
}

bool CloudServerHandler::HasFacebookLinked() const {
    return auth().CurrentUser() && auth().CurrentUser()->providers.contains(kFacebookProvider);
}

// Changes the profile in memory and leaves saving and uploading to the usual paths.
void CloudServerHandler::ChangeName(const QString& name) {
    ProfileHandler::Instance->Profile.name = name;
}

}  // namespace orvane
