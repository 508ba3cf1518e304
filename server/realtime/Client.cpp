/*
 * Turns each WebSocket message into a request, routes it by its operation and sends the answer
 * under the request's id. The next message is held back until that answer is queued, so a reply
 * that is not called would stall the connection. Signing in ties the connection to one session,
 * and news that this session has ended signs it out, even while its token is still being checked.
 * Push notices are filtered by whoever is signed in when they arrive.
 */
#include "server/realtime/Client.h"

#include "server/base/Crypto.h"
#include "server/realtime/Push.h"
#include "server/realtime/Replies.h"

namespace orvane::server {
namespace {

// With id 7 and the answer {"version":3}, the frame is {"id":7,"ok":true,"version":3}. An empty
// answer returns early, as it would otherwise leave a comma before the closing brace.
Payload AnswerFrame(const Json& id, const Answer& answer) {
    std::string text = R"({"id":)" + id.dump() + (answer ? R"(,"ok":true)" : R"(,"ok":false)");
    if (answer && answer->empty()) return MakePayload(text + '}');
    // The other keys follow without their opening brace, which spares a copy of a big document.
    return MakePayload(text + ',' +
                       (answer ? Dump(*answer) : Dump(ToJson(answer.error()))).substr(1));
}

}  // namespace

void Client::OnMessage(std::string_view text, std::function<void()> done) {
    const std::optional<Json> json = ParseObject(text);
    // Without an integer id there is nothing to address an error to, so the connection is closed
    // here and below.
    if (!json) return socket_.Close();
    Fields request(*json);
    const Json* id = request.Find("id");
    if (!id || !id->is_number_integer()) return socket_.Close();
    // `request` and the parsed text end with this function, so operations must read their fields
    // before they wait for anything. The id is copied for the same reason.
    Dispatch(request, [this, id = *id, done = std::move(done)](const Answer& answer) {
        socket_.Send(AnswerFrame(id, answer));
        done();
    });
}

void Client::Dispatch(Fields& request, Reply reply) {
    const std::string op = request.Name("op");
    if (op.starts_with("chat.")) return chat_.Handle(op, request, std::move(reply));
    if (op.starts_with("doc.")) return documents_.Handle(op, request, std::move(reply));
    if (op == "auth") return Authenticate(request, std::move(reply));
    if (op == "push.register") return RegisterForPush(request, std::move(reply));
    // Answers once the broker has been heard from, and acknowledges whether or not the flush
    // succeeded.
    if (op == "ping") return services_.broker->Flush([reply](bool) { reply(Acknowledge()); });
    reply(UnknownOperation());
}

void Client::Authenticate(Fields& request, Reply reply) {
    const std::string token = request.Text("token");
    if (request.Failed()) return reply(request.Fault());
    // Listeners that fell silent when a session ended must not wake up with the next one.
    documents_.DropForbiddenListeners();
    // Every outcome past the field check ends here. An error or an empty answer leaves no account,
    // and the second round of dropping then applies the rights of whoever is signed in now.
    const auto settle = [this, reply](Answer answer) {
        accountId_ = answer && !answer->empty() ? answer->at("account").at("id") : "";
        if (accountId_.empty()) sessionEnds_.reset();
        documents_.DropForbiddenListeners();
        reply(std::move(answer));
    };
    // An empty token signs the client out.
    if (token.empty()) return settle(Acknowledge());

    // Listening comes before verifying, so that no end of the session falls between the two.
    sessionHash_ = Sha256(token);
    sessionEnds_.emplace(services_.topics, SessionsTopic(AccountIdOf(token)),
                         [this](const Payload& ended) { OnSessionsEnded(*ended); });
    sessionEnds_->Open(OrFail(settle, [this, token, settle] { VerifySession(token, settle); }));
}

void Client::VerifySession(const std::string& token, Reply reply) {
    services_.storage.Run(
        [this, token] { return services_.accounts.Authenticate(token); },
        [this, reply](const Result<Account>& account) {
            if (!account) return reply(account.error());
            // OnSessionsEnded may have cleared the hash while storage was at work. The token was
            // still good when it was looked up, yet the sign-in must fail.
            if (sessionHash_.empty())
                return reply(Error{ErrorCode::Unauthenticated, "the session has ended"});
            reply(Json{{"account", account->Describe()}});
        });
}

void Client::OnSessionsEnded(const std::string& endedHash) {
    // An empty hash ends whichever session is held; any other must match it, so that ending one
    // session leaves the account's others alone.
    if (!endedHash.empty() && endedHash != sessionHash_) return;
    sessionHash_.clear();
    // During a first sign-in the account is still empty, so no event goes out and the refusal in
    // VerifySession tells the client.
    if (!accountId_.empty()) socket_.Send(MakePayload(R"({"event":"session.ended"})"));
    accountId_.clear();
}

void Client::RegisterForPush(Fields& request, Reply reply) {
    const std::string token = PushToken(request.Name("deviceSecret", 512));
    if (request.Failed()) return reply(request.Fault());
    // Reads accountId_ when a notice arrives, not when the client registers, so signing in or out
    // later needs no new registration. A null event means that there is nothing to pass on.
    const auto forward = [this](const Payload& notice) {
        if (const Payload event = PushEventFor(accountId_, *notice))
            socket_.Relay(event, Origin::Anybody);
    };
    ownPushes_.emplace(services_.topics, PushTopic(token), forward);
    commonPushes_.emplace(services_.topics, kPushToAllTopic, forward);
    // The token is returned once both subscriptions are open, so the client does not count on
    // pushes that cannot reach it yet.
    const Broker::Done opened = AfterAll(2, OrFail(reply, [reply, token] {
                                             reply(Json{{"token", token}});
                                         }));
    ownPushes_->Open(opened);
    commonPushes_->Open(opened);
}

}  // namespace orvane::server
