/*
 * Answers the account requests over HTTP and serves the password reset page. AddTo maps paths to
 * methods, which read their fields on the calling thread and hand the blocking work to a worker
 * pool: hashing for work on passwords, storage for the rest. The worker's answer goes to the
 * reply. Requests that end sessions share EndSessions, which also tells the sockets through the
 * broker; social sign-in and linking share WithIdentity.
 */
#include "server/web/AccountCalls.h"

#include "server/base/Crypto.h"
#include "server/realtime/Replies.h"
#include "server/web/Pages.h"

namespace orvane::server {
namespace {

constexpr size_t kMostCredentialBytes = 4096;

Answer SessionAnswer(const Result<Accounts::Session>& session) {
    if (!session) return session.error();
    return Json{{"token", session->token},
                {"account", session->account.Describe()},
                {"isNew", session->isNew}};
}

Answer AccountAnswer(const Result<Account>& account) {
    if (!account) return account.error();
    return Json{{"account", account->Describe()}};
}

/// The address in `body`, provided that all that was read from it is sound and `pool` has room.
Result<std::string> AdmitEmail(Fields& body, const WorkerPool& pool) {
    const std::string email = body.Text("email", kMostCredentialBytes);
    // This covers the fields read earlier too, so callers read the password first and check once.
    if (body.Failed()) return body.Fault();
    // Turning the request away here keeps a full pool's queue from growing further.
    if (pool.IsSwamped()) return Unavailable("the server is busy");
    return Accounts::NormalizeEmail(email);
}

Error TooManyAttempts() { return {ErrorCode::RateLimited, "too many attempts; try again later"}; }

std::string ResetMessage(const std::string& link) {
    return "Open this link within an hour to choose a new password for Orvane:\r\n\r\n" + link +
           "\r\n\r\nIf you did not ask for it, ignore this message: your password stays as it "
           "is.\r\n";
}

}  // namespace

void AccountCalls::AddTo(Calls& calls) {
    const auto add = [&](const char* path, auto method) {
        // Binding `this` leaves the body, the token and the reply as parameters. The calls hold a
        // bare pointer, so this object must outlive them.
        calls[path] = std::bind_front(method, this);
    };
    add("/v1/accounts/register", &AccountCalls::Register);
    add("/v1/accounts/sign-in", &AccountCalls::SignIn);
    add("/v1/accounts/anonymous", &AccountCalls::SignInAnonymously);
    add("/v1/accounts/social", &AccountCalls::SignInSocially);
    add("/v1/accounts/link", &AccountCalls::Link);
    add("/v1/accounts/me", &AccountCalls::Describe);
    add("/v1/accounts/sign-out", &AccountCalls::SignOut);
    add("/v1/accounts/delete", &AccountCalls::Delete);
    add("/v1/accounts/forgot-password", &AccountCalls::ForgotPassword);
    // Without the option these two paths are not registered at all.
    if (!services_.options.sandboxIdentity) return;
    add("/v1/sandbox/sign-in", &AccountCalls::SandboxSignIn);
    add("/v1/sandbox/friends", &AccountCalls::SandboxFriends);
}

void AccountCalls::Register(Fields& body, const std::string&, Reply reply) {
    const std::string password = body.Text("password", kMostCredentialBytes);
    const auto email = AdmitEmail(body, services_.hashing);
    if (!email) return reply(email.error());
    // The job runs after this method has returned, so it copies the address and password instead
    // of referring to them.
    services_.hashing.Run(
        [=, this] { return SessionAnswer(services_.accounts.Register(*email, password)); },
        std::move(reply));
}

void AccountCalls::SignIn(Fields& body, const std::string&, Reply reply) {
    const std::string password = body.Text("password", kMostCredentialBytes);
    const auto email = AdmitEmail(body, services_.hashing);
    if (!email) return reply(email.error());
    // The limit counts per normalized address and comes before the hashing, so a refused attempt
    // costs no worker time.
    if (!signInsByEmail_.Allow(*email)) return reply(TooManyAttempts());
    services_.hashing.Run(
        [=, this] { return SessionAnswer(services_.accounts.SignIn(*email, password)); },
        [=, this](Answer session) {
            // A success clears the count, so that earlier mistakes do not hold up the next
            // sign-in.
            if (session) signInsByEmail_.Forget(*email);
            reply(std::move(session));
        });
}

void AccountCalls::SignInAnonymously(Fields&, const std::string&, Reply reply) {
    services_.storage.Run([this] { return SessionAnswer(services_.accounts.SignInAnonymously()); },
                          std::move(reply));
}

void AccountCalls::SignInSocially(Fields& body, const std::string&, Reply reply) {
    WithIdentity(
        body,
        [this](const Identity& identity) {
            return SessionAnswer(services_.accounts.SignIn(identity));
        },
        std::move(reply));
}

void AccountCalls::Link(Fields& body, const std::string& token, Reply reply) {
    WithIdentity(
        body,
        [this, token](const Identity& identity) {
            return AccountAnswer(services_.accounts.Link(token, identity));
        },
        std::move(reply));
}

void AccountCalls::Describe(Fields&, const std::string& token, Reply reply) {
    services_.storage.Run(
        [this, token] { return AccountAnswer(services_.accounts.Authenticate(token)); },
        std::move(reply));
}

// Only the hash of the token goes through the broker, and it picks out this one session. The
// account is taken from the token itself, without a lookup.
void AccountCalls::SignOut(Fields&, const std::string& token, Reply reply) {
    EndSessions(
        services_.storage, [this, token] { return services_.accounts.SignOut(token); },
        AccountIdOf(token), Sha256(token), std::move(reply));
}

void AccountCalls::Delete(Fields&, const std::string& token, Reply reply) {
    EndSessions(
        services_.storage, [this, token] { return services_.accounts.Delete(token); },
        AccountIdOf(token), "", std::move(reply));
}

void AccountCalls::ForgotPassword(Fields& body, const std::string&, Reply reply) {
    // Room is checked in the mail pool, where a message may have to wait, though the reset itself
    // starts in storage.
    const auto email = AdmitEmail(body, services_.mail);
    if (!email) return reply(email.error());
    if (!resetsByEmail_.Allow(*email)) return reply(TooManyAttempts());
    services_.storage.Run(
        [&services = services_, email = *email]() -> Answer {
            const auto code = services.accounts.StartReset(email);
            if (!code) return code.error();
            // No code means no message, but the caller gets the same answer as when one is sent.
            if (code->empty()) return Acknowledge();
            const auto send = [&services, email, code = *code] {
                services.mailer.Send(
                    email, "Reset your Orvane password",
                    ResetMessage(services.options.publicUrl + "/reset-password?code=" + code));
            };
            // Waiting for a relay would be slow, and would tell that the address is known.
            services.mailer.UsesRelay() ? services.mail.Post(send) : send();
            return Acknowledge();
        },
        std::move(reply));
}

// Opening the link only checks the code and shows the form; a POST changes the password. Both take
// the code from the query, so the form has to be posted to an address that still carries it, with
// the password in the body.
void AccountCalls::ServeResetPage(const HttpRequest& request, Respond respond) {
    const std::string code = FormValue(request.query, "code");
    if (request.method != "POST") {
        return services_.storage.Run([this, code] { return services_.accounts.CheckReset(code); },
                                     [respond](const Status& valid) {
                                         respond(valid ? ResetForm() : ErrorPage(valid.error()));
                                     });
    }
    const std::string password = FormValue(request.body, "password");
    // Setting the password hashes it, hence the hashing pool. The account comes from the code, as
    // nobody is signed in here.
    EndSessions(
        services_.hashing, [=, this] { return services_.accounts.FinishReset(code, password); },
        AccountIdOf(code), "",
        [respond](const Answer& reset) {
            respond(reset ? Page("Password changed",
                                 "<p>Sign in to the game with your new password.</p>")
                          : ErrorPage(reset.error()));
        });
}

void AccountCalls::SandboxSignIn(Fields& body, const std::string&, Reply reply) {
    const std::string provider = body.Name("provider"), name = body.Name("name", 64),
                      nonce = body.Text("nonce");
    if (body.Failed()) return reply(body.Fault());
    services_.storage.Run([=, this] { return services_.sandbox.SignIn(provider, name, nonce); },
                          std::move(reply));
}

void AccountCalls::SandboxFriends(Fields& body, const std::string&, Reply reply) {
    const std::string accessToken = body.Name("accessToken");
    if (body.Failed()) return reply(body.Fault());
    services_.storage.Run([=, this] { return services_.sandbox.Friends(accessToken); },
                          std::move(reply));
}

// The fields are read before the job starts, because `body` is not captured. `use` runs in the
// same storage job right after the check, so it may block on the store, and it is skipped when the
// provider does not vouch.
void AccountCalls::WithIdentity(Fields& body, std::function<Answer(const Identity&)> use,
                                Reply reply) {
    const std::string provider = body.Name("provider"), nonce = body.Text("nonce");
    const std::string accessToken = body.Name("accessToken", kMostCredentialBytes);
    if (body.Failed()) return reply(body.Fault());
    services_.storage.Run(
        [=, this] {
            const auto identity = services_.sandbox.Verify(provider, accessToken, nonce);
            return identity ? use(*identity) : identity.error();
        },
        std::move(reply));
}

// The order is flush, end, publish. A failed flush answers with an error before anything has
// changed, so the client can simply try again. If `end` fails, nothing is published.
void AccountCalls::EndSessions(WorkerPool& pool, std::function<Status()> end,
                               const std::string& accountId, const std::string& sessionHash,
                               Reply reply) {
    const auto announce = [=, this](const Status& ended) {
        if (!ended) return reply(ended.error());
        // The sessions are already gone from the store by now, so the request is acknowledged
        // whatever became of the notice.
        services_.broker->Publish(SessionsTopic(accountId), MakePayload(sessionHash),
                                  [reply](bool) { reply(Acknowledge()); });
    };
    // Without the broker, sockets on other nodes would stay signed in.
    services_.broker->Flush(OrFail(reply, [&pool, end, announce] { pool.Run(end, announce); }));
}

}  // namespace orvane::server
