/*
 * Turns accounts into stored JSON and back, and makes and checks their secrets. A secret is the
 * account's id, a dot and 40 random characters: AccountIdOf reads the id to find the record, and
 * HasSession then compares the hash of the whole.
 */
#include "server/accounts/Account.h"

#include <algorithm>

#include "server/base/Crypto.h"
#include "server/base/Fields.h"

namespace orvane::server {

// The member names are the stored keys. A key missing from a record leaves the default, so a
// renamed member would lose its stored value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, email, name, createdAt, providers,
                                                passwordHash, sessions, resetHash, resetExpires)

Account Account::Parse(const std::string& stored) { return nlohmann::json::parse(stored); }

std::string Account::Serialize() const { return nlohmann::json(*this).dump(); }

Json Account::Describe() const {
    return {{"id", id},
            {"email", email},
            {"name", name},
            {"createdAt", createdAt},
            {"anonymous", providers.empty()},
            {"providers", providers}};
}

std::string Account::MakeSecret() const { return id + '.' + RandomText(40); }

std::string Account::StartSession() {
    constexpr size_t kMostSessions = 32;
    // A 33rd session pushes out the first.
    if (sessions.size() >= kMostSessions) sessions.erase(sessions.begin());
    const std::string token = MakeSecret();
    sessions.push_back(Sha256(token));
    return token;
}

bool Account::HasSession(const std::string& token) const {
    return std::ranges::count(sessions, Sha256(token)) > 0;
}

bool Account::IsKnownAs(const std::string& userId) const {
    return userId == id || std::ranges::any_of(providers, [&](const auto& provider) {
               return provider.first != "password" && provider.second == userId;
           });
}

std::string AccountIdOf(const std::string& secret) {
    return IsIdentifier(secret) ? secret.substr(0, secret.find('.')) : "";
}

}  // namespace orvane::server
