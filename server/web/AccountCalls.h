#pragma once

#include "server/Services.h"
#include "server/base/RateLimiter.h"
#include "server/net/Http.h"
#include "server/web/Calls.h"

namespace orvane::server {

/// The HTTP side of accounts, the sandbox provider and the password reset.
class AccountCalls {
public:
    explicit AccountCalls(Services& services) : services_(services) {}

    void AddTo(Calls& calls);
    void ServeResetPage(const HttpRequest& request, Respond respond);

private:
    void Register(Fields& body, const std::string& token, Reply reply);
    void SignIn(Fields& body, const std::string& token, Reply reply);
    void SignInAnonymously(Fields& body, const std::string& token, Reply reply);
    void SignInSocially(Fields& body, const std::string& token, Reply reply);
    void Link(Fields& body, const std::string& token, Reply reply);
    void Describe(Fields& body, const std::string& token, Reply reply);
    void SignOut(Fields& body, const std::string& token, Reply reply);
    void Delete(Fields& body, const std::string& token, Reply reply);
    void ForgotPassword(Fields& body, const std::string& token, Reply reply);
    void SandboxSignIn(Fields& body, const std::string& token, Reply reply);
    void SandboxFriends(Fields& body, const std::string& token, Reply reply);

    /// Has the provider vouch for the credential in `body`, and goes on with `use` in a worker.
    void WithIdentity(Fields& body, std::function<Answer(const Identity&)> use, Reply reply);
    /// Runs `end` in a worker, and when it succeeds signs out the sockets of the sessions that it
    /// ended: the one with `sessionHash`, or all of the account's for an empty one.
    void EndSessions(WorkerPool& pool, std::function<Status()> end, const std::string& accountId,
                     const std::string& sessionHash, Reply reply);

    Services& services_;
    RateLimiter signInsByEmail_{{.perSecond = 1.0 / 30, .burst = 10}};
    RateLimiter resetsByEmail_{{.perSecond = 1.0 / 600, .burst = 5}};
};

}  // namespace orvane::server
