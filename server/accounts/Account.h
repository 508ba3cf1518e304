#pragma once

#include <map>
#include <vector>

#include "server/base/Clock.h"
#include "server/base/Json.h"

namespace orvane::server {

/// An account as it is stored. Secrets are kept as hashes only.
struct Account {
    std::string id;
    std::string email;
    std::string name;
    Millis createdAt = 0;
    /// For "password" and each social provider, who the account is there.
    std::map<std::string, std::string> providers;
    std::string passwordHash;
    /// The hashes of its session tokens, oldest first.
    std::vector<std::string> sessions;
    std::string resetHash;
    Millis resetExpires = 0;

    static Account Parse(const std::string& stored);
    std::string Serialize() const;

    /// What its owner is told of it.
    Json Describe() const;
    /// A new unguessable text that starts with the account's id, so that it can be looked up.
    std::string MakeSecret() const;
    /// Adds a session and returns its token.
    std::string StartSession();
    bool HasSession(const std::string& token) const;
    /// Whether the account may chat under `userId`.
    bool IsKnownAs(const std::string& userId) const;
};

/// The account that a token or reset code claims to be of; empty when it is malformed.
std::string AccountIdOf(const std::string& secret);

/// Carries the hash of each session that ends, or an empty text when all of them do.
inline std::string SessionsTopic(const std::string& accountId) { return "sessions:" + accountId; }

/// Somebody whom a social provider vouches for.
struct Identity {
    std::string provider;
    std::string id;
    std::string name;
    std::string email;
};

}  // namespace orvane::server
