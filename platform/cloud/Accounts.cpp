/*
 * Holds one server's session in three places that must agree: in memory, in the session file and
 * on the socket. Every sign-in runs through StartSession to ReplaceSession; SignOut and EndSession
 * reach the same method with an empty token. ReplaceSession stores the new state, authenticates
 * the socket and then announces the change. Requests remember the token they were sent under, so
 * that a late answer can be matched against the session of the moment.
 */
#include "platform/cloud/Accounts.h"

#include "platform/cloud/ServerCalls.h"
#include "platform/device/DataFolder.h"
#include "platform/engine/Loop.h"

namespace orvane {
namespace {

constexpr const char* kSessionFile = "session.json";

/// The sessions of all servers, by server name.
Json StoredSessions() {
    // A file that is missing, unreadable or not an object counts as no sessions at all.
    const auto stored = json::ParseUtf8(DataFolder::Read(kSessionFile).value_or(""));
    return stored && stored->is_object() ? *stored : Json::object();
}

}  // namespace

Accounts::Accounts(Connection& connection, QString serverName)
    : connection_(connection), serverName_(std::move(serverName)) {
    Load();
    // A new socket knows nothing of the session, so it is authenticated again. With nobody signed
    // in there is nothing to tell it.
    connection_.OnNewSocket.Subscribe(this, [this] {
        if (user_) Authenticate();
    });
    connection_.OnEvent.Subscribe(this, [this](const QString& name, const Json&) {
        // The event is taken to mean the session that the socket last accepted. If a newer token
        // has replaced that one meanwhile, EndSession ignores the news.
        if (name == "session.ended") EndSession(socketToken_);
    });
}

bool Accounts::Owns(const QString& userId) const {
    // Looking up a provider that is not linked gives an empty string, so without this check an
    // empty id would match any account that lacks one of the two.
    if (!user_ || userId.isEmpty()) return false;
    return userId == user_->id || userId == user_->providers.value(kFacebookProvider) ||
           userId == user_->providers.value(kAppleProvider);
}

void Accounts::AddStateListener(QObject* owner, Action listener) {
    stateChanged_.Subscribe(owner, listener);
    Loop::Post(Guard(owner, std::move(listener)));
}

Task<CloudStatus> Accounts::Register(const QString& email, const QString& password) {
    return StartSession("/v1/accounts/register", {{"email", email}, {"password", password}});
}

Task<CloudStatus> Accounts::SignIn(const QString& email, const QString& password) {
    return StartSession("/v1/accounts/sign-in", {{"email", email}, {"password", password}});
}

Task<CloudStatus> Accounts::SignIn(const Credential& credential) {
    return StartSession("/v1/accounts/social", credential.ToJson());
}

Task<CloudStatus> Accounts::SignInAnonymously() {
    return StartSession("/v1/accounts/anonymous", Json::object());
}

Task<CloudStatus> Accounts::SendPasswordReset(const QString& email) {
    return StatusOf(server_calls::Post("/v1/accounts/forgot-password", {{"email", email}}), this);
}

Task<CloudStatus> Accounts::Link(const Credential& credential) {
    return UpdateUser("/v1/accounts/link", credential.ToJson());
}

Task<CloudStatus> Accounts::Reload() { return UpdateUser("/v1/accounts/me", Json::object()); }

Task<CloudStatus> Accounts::Delete() {
    return Transform(Call("/v1/accounts/delete"), this,
                     [this, token = token_](const CloudStatus& status) {
                         if (status.Ok()) EndSession(token);
                         return status;
                     });
}

void Accounts::SignOut() {
    // Comes before the check for a user, because a first sign-in may be under way with nobody
    // signed in yet. If that is attempt 3, the count goes to 4 and its answer ends as canceled.
    ++latestAttempt_;
    if (!user_) return;
    ReplaceSession({}, std::nullopt);
    Loop::Post(Guard(this, [this] { stateChanged_(); }));
}

Task<CloudAnswer> Accounts::Call(const QString& path, const Json& body) {
    const auto call = server_calls::Post(path, body, token_);
    // An answer to a call made under an earlier token must not sign out whoever has signed in
    // since.
    call.Then(this, [this, token = token_](const CloudAnswer& answer) {
        if (answer.error == cloud_error::kUnauthenticated) EndSession(token);
    });
    return call;
}

Task<CloudStatus> Accounts::StartSession(const QString& path, const Json& body) {
    const auto finish = [this, attempt = ++latestAttempt_](const CloudAnswer& answer) {
        // Only the latest attempt may touch the session, whatever order the answers arrive in.
        if (attempt != latestAttempt_) return CloudStatus{cloud_error::kCanceled};
        if (!answer.Ok()) return CloudStatus{answer.error};
        const QString token = JsonReader(answer.value).Text("token");
        const auto user = Account::FromJson(json::Field(answer.value, "account"));
        // A success without a usable account and token is treated as a failure, and the present
        // session is left as it was.
        if (!user || token.isEmpty()) return CloudStatus{cloud_error::kUnavailable};
        ReplaceSession(token, user);
        stateChanged_();
        return CloudStatus{};
    };
    return Transform(server_calls::Post(path, body), this, finish);
}

Task<CloudStatus> Accounts::UpdateUser(const QString& path, const Json& body) {
    return Transform(Call(path, body), this, [this, token = token_](const CloudAnswer& answer) {
        if (!answer.Ok()) return CloudStatus{answer.error};
        // The account of an earlier session must not overwrite the present one.
        if (token != token_) return CloudStatus{cloud_error::kCanceled};
        const auto user = Account::FromJson(json::Field(answer.value, "account"));
        if (!user) return CloudStatus{cloud_error::kUnavailable};
        // Compared as JSON, which covers every field, so that the file is written only when
        // something differs.
        if (user->ToJson() != user_->ToJson()) {
            user_ = user;
            Save();
        }
        return CloudStatus{};
    });
}

// The members must be set before Save and Authenticate, which both read them. An empty token with
// no user means signed out, and the socket is told of that as well.
void Accounts::ReplaceSession(const QString& token, std::optional<Account> user) {
    const QString previous = std::exchange(token_, token);
    user_ = std::move(user);
    Save();
    // The old session is revoked only when the writes that were sent under it are through.
    Authenticate().Then(this, [previous](const CloudAnswer&) {
        // Empty when nobody was signed in before, or when EndSession has already cleared the
        // token.
        if (previous.isEmpty()) return;
        server_calls::Post("/v1/accounts/sign-out", Json::object(), previous);
    });
    // Raised after the auth request has been made, so what subscribers ask of the connection comes
    // behind it.
    OnAccessChanged();
}

/// News about an earlier session must not end the present one.
void Accounts::EndSession(const QString& token) {
    if (!user_ || token != token_) return;
    // Keeps ReplaceSession from seeing a previous token, and so from signing out a session that is
    // already over.
    token_.clear();
    ReplaceSession({}, std::nullopt);
    stateChanged_();
}

Task<CloudAnswer> Accounts::Authenticate() {
    const auto request = connection_.Request("auth", {{"token", token_}});
    request.Then(this, [this, token = token_](const CloudAnswer& answer) {
        // Records the token that was sent, since `token_` may have changed while the request was
        // under way.
        socketToken_ = answer.Ok() ? token : QString();
        if (answer.error == cloud_error::kUnauthenticated) {
            // Only a plain refusal of the token ends the session. After any other failure the
            // player stays signed in and the connection is dialled anew.
            EndSession(token);
        } else if (!answer.Ok()) {
            connection_.Redial();
        }
    });
    return request;
}

void Accounts::Load() {
    const Json sessions = StoredSessions();
    const Json& session = json::Field(sessions, serverName_.toStdString());
    const QString token = JsonReader(session).Text("token");
    // Token and account count only together: if either is missing or unreadable, the client starts
    // signed out with an empty token.
    if (!token.isEmpty()) user_ = Account::FromJson(json::Field(session, "account"));
    if (user_) token_ = token;
}

void Accounts::Save() const {
    // Read afresh so that the sessions of other servers survive the write.
    Json sessions = StoredSessions();
    if (user_) {
        sessions[serverName_.toStdString()] = {{"token", token_}, {"account", user_->ToJson()}};
    } else {
        sessions.erase(serverName_.toStdString());
    }
    DataFolder::Write(kSessionFile, json::DumpUtf8(sessions));
}

}  // namespace orvane
