#pragma once

#include "platform/cloud/Account.h"
#include "platform/cloud/Connection.h"

namespace orvane {

/// Who is signed in. The session is kept in the data folder, so it is there from the first frame
/// and without a network; it ends by itself when the server says that it is over.
class Accounts : public QObject {
public:
    /// `serverName` tells the sessions of different servers apart: none sees another's token.
    Accounts(Connection& connection, QString serverName);

    const std::optional<Account>& CurrentUser() const { return user_; }
    /// Whether the signed-in account has that id, itself or at a social provider.
    bool Owns(const QString& userId) const;
    /// Empty when nobody is signed in.
    const QString& SessionToken() const { return token_; }

    /// Calls the listener in the next frame, and then whenever the signed-in user changes: before
    /// a sign-in's task ends, and in the frame after a sign-out.
    void AddStateListener(QObject* owner, Action listener);
    void RemoveStateListener(const QObject* owner) { stateChanged_.Unsubscribe(owner); }

    // Each signs the account in. A later sign-in or a sign-out cancels one that is under way.
    Task<CloudStatus> Register(const QString& email, const QString& password);
    Task<CloudStatus> SignIn(const QString& email, const QString& password);
    Task<CloudStatus> SignIn(const Credential& credential);
    Task<CloudStatus> SignInAnonymously();

    Task<CloudStatus> SendPasswordReset(const QString& email);
    Task<CloudStatus> Link(const Credential& credential);
    /// Refreshes CurrentUser from the server.
    Task<CloudStatus> Reload();
    /// Deletes the account with its own documents, which signs it out.
    Task<CloudStatus> Delete();
    /// Takes effect at once, with or without a network.
    void SignOut();

    /// An HTTP call in the name of the signed-in account.
    Task<CloudAnswer> Call(const QString& path, const Json& body = Json::object());

    /// The connection has been told of another account, or of none.
    Event<> OnAccessChanged;

private:
    Task<CloudStatus> StartSession(const QString& path, const Json& body);
    Task<CloudStatus> UpdateUser(const QString& path, const Json& body);
    void ReplaceSession(const QString& token, std::optional<Account> user);
    void EndSession(const QString& token);
    Task<CloudAnswer> Authenticate();
    void Load();
    void Save() const;

    Connection& connection_;
    QString serverName_;
    QString token_;
    /// The session that the socket last accepted, which may lag behind `token_`.
    QString socketToken_;
    std::optional<Account> user_;
    int latestAttempt_ = 0;
    Event<> stateChanged_;
};

}  // namespace orvane
