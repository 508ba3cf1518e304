#pragma once

#include "server/accounts/Account.h"
#include "server/store/Store.h"

namespace orvane::server {

/// Stands in for the social providers, and vouches for anybody. Every call fails unless it is on.
class Sandbox {
public:
    Sandbox(Store& store, const Clock& clock, bool enabled)
        : store_(store), clock_(clock), enabled_(enabled) {}

    Answer SignIn(const std::string& provider, const std::string& name, const std::string& nonce);
    Result<Identity> Verify(const std::string& provider, const std::string& accessToken,
                            const std::string& nonce);
    Answer Friends(const std::string& accessToken);
    /// A portrait in the user's own colours, as a BMP file.
    Result<std::string> Picture(const std::string& userId) const;

private:
    Answer LoadGrant(const std::string& accessToken);

    Store& store_;
    const Clock& clock_;
    bool enabled_;
};

}  // namespace orvane::server
