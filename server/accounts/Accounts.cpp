/*
 * Keeps accounts and their sessions in the store. Each account has one record, and each of its
 * logins another that holds the account's id, so signing in goes from login to account. Create
 * writes both kinds together, Delete erases them together, and other changes go through Update,
 * which reads, changes and writes the account in one transaction. Password hashing runs outside
 * the transactions, so what was checked before it is checked again inside: Resume compares the
 * password hash, and FinishReset the reset code.
 */
#include "server/accounts/Accounts.h"

#include <algorithm>

#include "server/base/Crypto.h"
#include "server/documents/Documents.h"

namespace orvane::server {
namespace {

constexpr Millis kResetLifetime = ToMillis(std::chrono::hours(1));

std::string AccountKey(const std::string& id) { return "account/" + id; }

/// Holds the id of the account that signs in this way.
std::string LoginKey(const std::string& provider, const std::string& idThere) {
    return "login/" + provider + '/' + idThere;
}

std::vector<std::string> LoginKeys(const Account& account) {
    std::vector<std::string> keys;
    for (const auto& [provider, idThere] : account.providers)
        keys.push_back(LoginKey(provider, idThere));
    return keys;
}

Error NoSession() { return {ErrorCode::Unauthenticated, "there is no such session"}; }
Error WrongLogin() { return {ErrorCode::WrongCredentials, "wrong address or password"}; }
Error LoginTaken() { return {ErrorCode::AlreadyExists, "another account signs in this way"}; }

}  // namespace

Result<std::string> Accounts::NormalizeEmail(std::string email) {
    // The address goes into a mail header and an SMTP command as it is.
    const auto isUnsafe = [](unsigned char c) {
        // As an unsigned char, a byte from 0x80 up is not taken for a control character, so UTF-8
        // letters pass.
        return c <= ' ' || c == 0x7f ||
               std::string_view("<>()[],;:\\\"").find(c) != std::string_view::npos;
    };
    if (email.size() > 254 || std::ranges::count(email, '@') != 1 || email.starts_with('@') ||
        email.ends_with('@') || std::ranges::any_of(email, isUnsafe)) {
        return Error{ErrorCode::InvalidEmail, "that is not an e-mail address"};
    }
    // Addresses that differ only in the case of A to Z become one login; other bytes stay as they
    // are.
    for (char& c : email) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return email;
}

// The address becomes part of the login key as it stands, so it must have been through
// NormalizeEmail, here as in SignIn and StartReset.
Result<Accounts::Session> Accounts::Register(const std::string& email,
                                             const std::string& password) {
    const auto hash = Hash(password);
    if (!hash) return hash.error();
    return Create({.email = email, .providers = {{"password", email}}, .passwordHash = *hash});
}

Result<Accounts::Session> Accounts::SignIn(const std::string& email, const std::string& password) {
    const auto account = Find("password", email);
    if (!account) return account.error();
    // Find gives an account without an id when nobody signs in with the address. Both cases get
    // the same error, so the message does not tell which addresses are known.
    if (account->id.empty() || !VerifyPassword(account->passwordHash, password))
        return WrongLogin();
    return Resume(*account);
}

Result<Accounts::Session> Accounts::SignInAnonymously() { return Create({}); }

Result<Accounts::Session> Accounts::SignIn(const Identity& identity) {
    // Creating comes first, since its transaction decides whether the login is new. Of two first
    // sign-ins at once, one creates the account, and the other gets AlreadyExists and resumes it.
    auto created = Create({.email = identity.email,
                           .name = identity.name,
                           .providers = {{identity.provider, identity.id}}});
    if (created || created.error().code != ErrorCode::AlreadyExists) return created;
    const auto account = Find(identity.provider, identity.id);
    if (!account) return account.error();
    return Resume(*account);
}

Result<Account> Accounts::Authenticate(const std::string& token) {
    auto account = Load(AccountIdOf(token));
    // A malformed token loads an empty account, which has no sessions, and so ends here as well.
    if (account && !account->HasSession(token)) return NoSession();
    return account;
}

Result<Account> Accounts::Link(const std::string& token, const Identity& identity) {
    const std::string login = LoginKey(identity.provider, identity.id);
    return Update(
        AccountIdOf(token), {login}, [&](Account& account, Transaction& records) -> Status {
            if (!account.HasSession(token)) return NoSession();
            const Record& owner = records.Get(login);
            if (owner.Exists() && owner.value != account.id) return LoginTaken();
            // try_emplace keeps an entry that is there. With "7" linked, "9" is refused, while
            // linking "7" again passes.
            if (account.providers.try_emplace(identity.provider, identity.id).first->second !=
                identity.id) {
                return Error{ErrorCode::AlreadyExists,
                             "the account is linked to somebody else there"};
            }
            records.Put(login, account.id);
            if (account.name.empty()) account.name = identity.name;
            if (account.email.empty()) account.email = identity.email;
            return Ok{};
        });
}

Status Accounts::SignOut(const std::string& token) {
    const auto updated = Update(AccountIdOf(token), {}, [&](Account& account, Transaction&) {
        return std::erase(account.sessions, Sha256(token)) ? Status(Ok{}) : NoSession();
    });
    return updated ? Status(Ok{}) : updated.error();
}

Status Accounts::Delete(const std::string& token) {
    const auto account = Authenticate(token);
    if (!account) return account.error();
    const std::string key = AccountKey(account->id);
    // The transaction is given its keys beforehand, and the logins are known only from the
    // account, so that is read first.
    std::vector<std::string> keys = LoginKeys(*account);
    keys.insert(keys.end(), {key, Documents::Key("users/" + account->id),
                             Documents::Key("devices/" + account->id)});
    return store_.Transact(keys, [&](Transaction& records) -> Status {
        const Record& stored = records.Get(key);
        if (!stored.Exists()) return NoSession();
        // A provider linked since that read has a login record that is not among the keys; it
        // would outlive the account and point to nothing.
        if (Account::Parse(stored.value).providers != account->providers) {
            return Error{ErrorCode::Conflict, "the account has just been linked"};
        }
        for (const std::string& owned : keys) records.Erase(owned);
        return Ok{};
    });
}

Result<std::string> Accounts::StartReset(const std::string& email) {
    const auto found = Find("password", email);
    if (!found) return found.error();
    // An unknown address is no error: the caller gets an empty code.
    if (found->id.empty()) return std::string();
    const std::string code = found->MakeSecret();
    const auto updated = Update(found->id, {}, [&](Account& account, Transaction&) {
        // Only one hash is kept, so a new code replaces the one before it.
        account.resetHash = Sha256(code);
        account.resetExpires = clock_.Now() + kResetLifetime;
        return Ok{};
    });
    if (!updated) return updated.error();
    return code;
}

Status Accounts::CheckReset(const std::string& code) {
    const auto account = Load(AccountIdOf(code));
    return account ? CheckReset(*account, code) : account.error();
}

Status Accounts::FinishReset(const std::string& code, const std::string& password) {
    // Spares the slow hashing when the code is no good.
    if (const Status valid = CheckReset(code); !valid) return valid;
    const auto hash = Hash(password);
    if (!hash) return hash.error();
    const auto updated = Update(AccountIdOf(code), {}, [&](Account& account, Transaction&) {
        // The code may have been used or have expired during the hashing. The edits below are made
        // even then, and rely on the returned status to keep them out of the store.
        const Status stillValid = CheckReset(account, code);
        account.passwordHash = *hash;
        account.resetHash.clear();
        // Every session opened before the reset ends, so all devices must sign in again.
        account.sessions.clear();
        return stillValid;
    });
    return updated ? Status(Ok{}) : updated.error();
}

Result<Account> Accounts::Load(const std::string& id) {
    const auto record = store_.Read(AccountKey(id));
    if (!record) return record.error();
    return record->Exists() ? Account::Parse(record->value) : Account();
}

Result<Account> Accounts::Find(const std::string& provider, const std::string& idThere) {
    const auto login = store_.Read(LoginKey(provider, idThere));
    if (!login) return login.error();
    // Without a login the id is empty, and no account is stored under an empty id, so the result
    // is an empty account and not an error.
    return Load(login->value);
}

// The keys must name every further record that the change touches; the account's own is added
// here. The change works on the account as parsed inside the transaction, not on a copy that the
// caller read earlier.
Result<Account> Accounts::Update(const std::string& id, std::vector<std::string> keys,
                                 const Change& change) {
    const std::string key = AccountKey(id);
    keys.push_back(key);
    Account account;
    const Status updated = store_.Transact(std::move(keys), [&](Transaction& records) -> Status {
        if (!records.Get(key).Exists()) return NoSession();
        account = Account::Parse(records.Get(key).value);
        const Status changed = change(account, records);
        // Put even when the change failed, since the returned status decides whether the
        // transaction holds.
        records.Put(key, account.Serialize());
        return changed;
    });
    if (!updated) return updated.error();
    return account;
}

Result<Accounts::Session> Accounts::Create(Account account) {
    // No device id or social id is 28 characters long, so chat ids cannot collide.
    account.id = RandomText(28);
    account.createdAt = clock_.Now();
    // Comes before the account is serialized, or the stored record would lack the session.
    const std::string token = account.StartSession();
    const std::vector<std::string> logins = LoginKeys(account);
    std::vector<std::string> keys = logins;
    keys.push_back(AccountKey(account.id));
    const Status created = store_.Transact(keys, [&](Transaction& records) -> Status {
        for (const std::string& login : logins) {
            if (records.Get(login).Exists()) return LoginTaken();
            records.Put(login, account.id);
        }
        records.Put(AccountKey(account.id), account.Serialize());
        return Ok{};
    });
    if (!created) return created.error();
    return Session{token, std::move(account), true};
}

Result<Accounts::Session> Accounts::Resume(const Account& verified) {
    std::string token;
    // Accounts without a password pass the comparison too, since both hashes are empty.
    const auto updated = Update(verified.id, {}, [&](Account& account, Transaction&) -> Status {
        // The password may have been reset while it was being verified.
        if (account.passwordHash != verified.passwordHash) return WrongLogin();
        token = account.StartSession();
        return Ok{};
    });
    if (!updated) return updated.error();
    return Session{token, *updated};
}

Result<std::string> Accounts::Hash(const std::string& password) const {
    if (password.size() < 6 || password.size() > 256) {
        return Error{ErrorCode::WeakPassword, "a password has 6 to 256 characters"};
    }
    const auto hash = HashPassword(password, cheapPasswords_);
    if (!hash) return Unavailable("out of memory");
    return *hash;
}

Status Accounts::CheckReset(const Account& account, const std::string& code) const {
    // The limit itself is too late: a code made at 0 ms holds at 3,599,999 and no longer at
    // 3,600,000. After use the stored hash is empty, which no SHA-256 is.
    if (account.resetHash == Sha256(code) && clock_.Now() < account.resetExpires) return Ok{};
    return Error{ErrorCode::NotFound, "this link has expired or has been used"};
}

}  // namespace orvane::server
