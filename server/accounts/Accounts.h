#pragma once

#include "server/accounts/Account.h"
#include "server/store/Store.h"

namespace orvane::server {

/// Accounts and their sessions. Every call blocks on the store, and those with a password on
/// Argon2.
class Accounts {
public:
    struct Session {
        std::string token;
        Account account;
        bool isNew = false;
    };

    Accounts(Store& store, const Clock& clock, bool cheapPasswords)
        : store_(store), clock_(clock), cheapPasswords_(cheapPasswords) {}

    /// The form in which the calls below take an address.
    static Result<std::string> NormalizeEmail(std::string email);

    Result<Session> Register(const std::string& email, const std::string& password);
    Result<Session> SignIn(const std::string& email, const std::string& password);
    Result<Session> SignInAnonymously();
    /// Makes the account when the identity has none.
    Result<Session> SignIn(const Identity& identity);

    Result<Account> Authenticate(const std::string& token);
    Result<Account> Link(const std::string& token, const Identity& identity);
    Status SignOut(const std::string& token);
    Status Delete(const std::string& token);

    /// Returns the code that sets a new password, or an empty text for an unknown address.
    Result<std::string> StartReset(const std::string& email);
    Status CheckReset(const std::string& code);
    /// Uses the code up and ends every session.
    Status FinishReset(const std::string& code, const std::string& password);

private:
    using Change = std::function<Status(Account&, Transaction&)>;

    /// A missing account reads as an empty one, which no token, password or code fits.
    Result<Account> Load(const std::string& id);
    Result<Account> Find(const std::string& provider, const std::string& idThere);
    /// Changes an account, and the records under `keys` with it.
    Result<Account> Update(const std::string& id, std::vector<std::string> keys,
                           const Change& change);
    Result<Session> Create(Account account);
    Result<Session> Resume(const Account& account);
    Result<std::string> Hash(const std::string& password) const;
    Status CheckReset(const Account& account, const std::string& code) const;

    Store& store_;
    const Clock& clock_;
    bool cheapPasswords_;
};

}  // namespace orvane::server
