#include "server/external/RedisBroker.h"

#include <curl/curl.h>
#include <hiredis/hiredis.h>

#include <map>

#include "server/base/Crypto.h"
#include "server/base/Json.h"
#include "server/base/Log.h"
#include "server/external/RedisConnection.h"
#include "server/external/RedisScript.h"

namespace orvane::server {
namespace {

constexpr std::chrono::seconds kHeartbeat{1};
/// A node that misses this many heartbeats is dead: to the others, and in its own eyes.
constexpr int kLeaseBeats = 5;

struct RedisAddress {
    std::string host, port, user, password, database;
};

std::optional<RedisAddress> ParseRedisUrl(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!text.starts_with("redis://") || curl_url_set(url.get(), CURLUPART_URL, text.c_str(),
                                                      CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto piece = [&](CURLUPart which, const char* fallback) {
        char* value = nullptr;
        curl_url_get(url.get(), which, &value, CURLU_URLDECODE);
        const std::string result = value && *value ? value : fallback;
        curl_free(value);
        return result;
    };
    std::string host = piece(CURLUPART_HOST, "");
    std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
    const std::string database = piece(CURLUPART_PATH, "/").substr(1);
    return RedisAddress{host, piece(CURLUPART_PORT, "6379"), piece(CURLUPART_USER, "default"),
                        piece(CURLUPART_PASSWORD, ""), database.empty() ? "0" : database};
}

/// Commands go out on one connection; messages and the script's answers come in on another. When
/// either fails the node gives up its identity, and starts afresh under a new one.
class RedisBroker final : public Broker {
public:
    RedisBroker(EventLoop& loop, RedisAddress address)
        : loop_(loop), address_(std::move(address)), prefix_("orvane" + address_.database + ":") {}

    void Start(Receiver receiver, Done done) override {
        receiver_ = std::move(receiver);
        firstAttempt_ = std::move(done);
        Beat();
    }

    void Listen(const std::string& topic, Done done) override {
        Command(messages_, {"SUBSCRIBE", prefix_ + topic}, std::move(done));
    }

    void Unlisten(const std::string& topic) override {
        if (ready_) messages_->Send({"UNSUBSCRIBE", prefix_ + topic});
    }

    void Publish(const std::string& topic, const Payload& payload, Done done) override {
        Command(commands_, {"PUBLISH", prefix_ + topic, *payload}, std::move(done));
    }

    void Flush(Done done) override { Command(messages_, {"PING"}, std::move(done)); }

    void Enter(const std::string& topic, Member member, int limit, Roster done) override {
        if (!ready_) return done(BrokerUnavailable());
        Script("enter",
               {topic, std::to_string(limit), member.name, member.seat, member.greeting,
                member.farewell},
               std::move(done));
    }

    void Leave(const std::string& topic, const std::string& seat, Done done) override {
        if (!ready_) return done(false);
        Script("leave", {topic, seat}, Succeeded(std::move(done)));
    }

    void Members(const std::string& topic, Roster done) override {
        if (!ready_) return done(BrokerUnavailable());
        Script("members", {topic}, std::move(done));
    }

private:
    using Words = std::vector<std::string_view>;

    static Roster Succeeded(Done done) {
        return [done = std::move(done)](const auto& result) { done(bool(result)); };
    }

    void Beat() {
        loop_.After(kHeartbeat, [this] { Beat(); });
        if (!commands_) return Connect();
        if (++unansweredBeats_ >= kLeaseBeats) return Fail("it does not answer");
        if (ready_) Renew("renew");
    }

    void Connect() {
        node_ = RandomText(16);
        unansweredBeats_ = 0;
        commands_ = OpenConnection();
        messages_ = OpenConnection();
        commands_->Send({"SELECT", address_.database});
        commands_->Send({"SCRIPT", "LOAD", kRedisScript}, [this](const redisReply& hash) {
            scriptHash_.assign(hash.str, hash.len);
            messages_->Send({"SUBSCRIBE", prefix_ + "node:" + node_},
                            [this](const redisReply&) { Renew("hello"); });
        });
    }

    std::shared_ptr<RedisConnection> OpenConnection() {
        auto connection =
            RedisConnection::Open(loop_, address_.host, address_.port,
                                  {.message = std::bind_front(&RedisBroker::OnMessage, this),
                                   .failed = std::bind_front(&RedisBroker::Fail, this)});
        if (!address_.password.empty())
            connection->Send({"AUTH", address_.user, address_.password});
        return connection;
    }

    void Renew(std::string_view operation) {
        Script(operation, {std::to_string(kLeaseBeats * kHeartbeat.count())},
               [this](const auto& renewed) {
                   if (!renewed) return;
                   ready_ = true;
                   unansweredBeats_ = 0;
                   outages_.Worked();
                   if (firstAttempt_) std::exchange(firstAttempt_, nullptr)(true);
               });
    }

    void Fail(const std::string& reason) {
        outages_.Failed(reason);
        std::exchange(commands_, nullptr)->Close();
        std::exchange(messages_, nullptr)->Close();
        const bool wasReady = std::exchange(ready_, false);
        for (const auto& [call, done] : std::exchange(calls_, {})) done(BrokerUnavailable());
        if (wasReady) receiver_.lost();
        if (firstAttempt_) std::exchange(firstAttempt_, nullptr)(false);
    }

    void Command(const std::shared_ptr<RedisConnection>& connection, const Words& words,
                 Done done) {
        if (!ready_) return done(false);
        calls_[++lastCall_] = Succeeded(std::move(done));
        connection->Send(words, [this, call = lastCall_](const redisReply&) {
            Finish(call, std::vector<Member>());
        });
    }

    void Script(std::string_view operation, const Words& arguments, Roster done) {
        calls_[++lastCall_] = std::move(done);
        const std::string call = std::to_string(lastCall_);
        Words words = {"EVALSHA", scriptHash_, "0", operation, prefix_, node_, call};
        words.insert(words.end(), arguments.begin(), arguments.end());
        commands_->Send(words);
    }

    void OnMessage(std::string_view channel, std::string_view message) {
        const std::string topic(channel.substr(prefix_.size()));
        if (!topic.starts_with("node:"))
            return receiver_.deliver(topic, MakePayload(std::string(message)));

        const Json answer = Json::parse(message);
        if (answer.contains("full")) return Finish(answer["call"], GroupFull());
        std::vector<Member> members;
        for (const Json& member : answer.value("members", Json())) {
            members.push_back(
                {member["name"], member["seat"], member["greeting"], member["farewell"]});
        }
        Finish(answer["call"], std::move(members));
    }

    void Finish(uint64_t call, Result<std::vector<Member>> result) {
        if (const auto entry = calls_.extract(call)) entry.mapped()(std::move(result));
    }

    EventLoop& loop_;
    const RedisAddress address_;
    /// Holds the database's number because channels, unlike keys, are common to all databases.
    const std::string prefix_;
    Receiver receiver_;
    Done firstAttempt_;
    OutageLog outages_{"Redis"};

    std::shared_ptr<RedisConnection> commands_;
    std::shared_ptr<RedisConnection> messages_;
    std::string node_;
    std::string scriptHash_;
    bool ready_ = false;
    int unansweredBeats_ = 0;
    std::map<uint64_t, Roster> calls_;
    uint64_t lastCall_ = 0;
};

}  // namespace

Result<std::unique_ptr<Broker>> MakeRedisBroker(EventLoop& loop, const std::string& url) {
    auto address = ParseRedisUrl(url);
    if (!address) return BadRequest("--broker must be like redis://USER:PASSWORD@HOST:PORT/NUMBER");
    return std::unique_ptr<Broker>(std::make_unique<RedisBroker>(loop, std::move(*address)));
}

}  // namespace orvane::server
