/*
 * Answers four POST calls, each registered by path. A handler reads its fields into locals,
 * replies with the fault if one is unfit, and hands the slow work to storage, which gets the
 * reply. The two push calls meet in Push, which checks the session, then the account's allowance,
 * and only then publishes.
 */
#include "server/web/AppCalls.h"

#include "server/realtime/Push.h"
#include "server/realtime/Replies.h"
#include "server/web/ShortLinks.h"

namespace orvane::server {

void AppCalls::AddTo(Calls& calls) {
    // Each entry is bound to this object, which must outlive the map.
    calls["/v1/functions/sendPush"] = std::bind_front(&AppCalls::SendPush, this);
    calls["/v1/functions/sendPushToTokens"] = std::bind_front(&AppCalls::SendPushToTokens, this);
    calls["/v1/links"] = std::bind_front(&AppCalls::Shorten, this);
    calls["/v1/analytics"] = std::bind_front(&AppCalls::LogEvents, this);
}

void AppCalls::SendPush(Fields& body, const std::string& token, Reply reply) {
    const std::string text = body.Text("username", 256) + " opened a public room. Take a seat!";
    // The text above may be built from a bad field, so the fault is checked before anything uses
    // it.
    if (body.Failed()) return reply(body.Fault());
    Push(token, {kPushToAllTopic}, PushNotice(AccountIdOf(token), "sendPush", text),
         std::move(reply));
}

void AppCalls::SendPushToTokens(Fields& body, const std::string& token, Reply reply) {
    const std::string text = body.Text("username", 256) + " joined your room.";
    std::vector<std::string> topics = body.Names("tokens", 16);
    if (body.Failed()) return reply(body.Fault());
    // The client sends bare names; they become topics only once the whole list has passed.
    for (std::string& topic : topics) topic = PushTopic(topic);
    Push(token, std::move(topics), PushNotice("", "sendPushToTokens", text), std::move(reply));
}

void AppCalls::Shorten(Fields& body, const std::string&, Reply reply) {
    const std::string link = body.Name("link", 2048);
    if (body.Failed()) return reply(body.Fault());
    services_.storage.Run(
        [this, link]() -> Answer {
            const auto code = ShortenLink(*services_.store, link, services_.clock.Now());
            if (!code) return code.error();
            return Json{{"url", services_.options.publicUrl + "/l/" + *code}};
        },
        std::move(reply));
}

void AppCalls::LogEvents(Fields& body, const std::string&, Reply reply) {
    // Copied out of the body, because the storage job may run after the body is gone.
    const std::vector<std::string> events = body.Names("events", 100);
    if (body.Failed()) return reply(body.Fault());
    services_.storage.Run(
        [this, events] { return Acknowledge(analytics_.Append(services_.clock.Now(), events)); },
        std::move(reply));
}

void AppCalls::Push(const std::string& token, std::vector<std::string> topics, Payload notice,
                    Reply reply) {
    // Only Authenticate runs as the storage job. MayPush waits for the continuation, since
    // pushedAt_ belongs to the loop's thread. The lambda copies topics, notice and reply, as this
    // call may have returned by then.
    services_.storage.Run([this, token] { return services_.accounts.Authenticate(token); },
                          [=, this](const Result<Account>& account) {
                              if (!account) return reply(account.error());
                              if (!MayPush(account->id)) {
                                  return reply(Error{ErrorCode::RateLimited, "too many pushes"});
                              }
                              // The count must equal the number of Publish calls below, since one
                              // shared callback gathers them into a single reply.
                              const Broker::Done sent =
                                  AfterAll(topics.size(), Acknowledging(reply));
                              for (const std::string& topic : topics)
                                  services_.broker->Publish(topic, notice, sent);
                          });
}

bool AppCalls::MayPush(const std::string& accountId) {
    constexpr Millis kMinute = 60'000;
    const Millis now = services_.clock.Now();
    const auto isOld = [now](Millis at) { return now - at >= kMinute; };
    // Accounts that have not pushed for a minute are forgotten, so that the map stays small.
    std::erase_if(pushedAt_, [&](const auto& account) { return isOld(account.second.back()); });
    std::deque<Millis>& pushes = pushedAt_[accountId];
    std::erase_if(pushes, isOld);
    // With pushes at 0, 10,000 and 20,000 ms, a fourth at 59,999 is refused, while at 60,000 the
    // first has aged out and it passes. A refused push is not recorded, so trying again does not
    // prolong the wait.
    if (pushes.size() >= kPushesPerMinute) return false;
    pushes.push_back(now);
    return true;
}

}  // namespace orvane::server
