#include "tests/server/ServerTest.h"

#include "server/base/Crypto.h"

namespace orvane::test::wire {

User::User(const std::string& url, const std::string& name) : email(name + "@example.org") {
    const Json session = Post(url, "accounts/register", Credentials());
    id = session.at("account").at("id");
    token = session.at("token");
}

Reader::Reader(const std::string& url, const std::string& token) : Socket(url) {
    EXPECT_EQ(Outcome(Call("auth", {{"token", token}})), "ok");
}

std::string Reader::Write(const std::string& path, const std::string& kind, const Json& value) {
    return Outcome(Call("doc.commit", {{"writes", {{{"path", path}, {kind, value}}}}}));
}

Json Reader::Data(const std::string& path) {
    Json snapshot = Call("doc.get", {{"path", path}});
    EXPECT_EQ(snapshot["exists"], snapshot.contains("data")) << snapshot;
    return snapshot["data"];
}

Json ChatLogin(const std::string& userId, const Json& more) {
    Json login = {{"appId", "app"}, {"appVersion", "1"}, {"region", "EU"}, {"userId", userId}};
    login.update(more);
    return login;
}

std::string DeviceId(const std::string& secret) { return server::Sha256(secret).substr(0, 32); }

Guest::Guest(const std::string& url, const std::string& secret, Json realm)
    : Socket(url), id(DeviceId(secret)) {
    realm["deviceSecret"] = secret;
    EXPECT_EQ(Outcome(Call("chat.connect", ChatLogin(id, realm))), "ok");
}

Json Guest::Join(const std::string& channel, int most) {
    const Json answer = Call("chat.subscribe", {{"channel", channel}, {"maxSubscribers", most}});
    return answer.value("subscribers", Json(Outcome(answer)));
}

std::string Guest::Say(const std::string& channel, const Json& message) {
    return Outcome(Call("chat.publish", {{"channel", channel}, {"message", message}}));
}

Json MemberEvent(const std::string& event, const std::string& channel, const Guest& who) {
    return {{"event", event}, {"channel", channel}, {"user", who.id}};
}

Json MessageEvent(const std::string& channel, const Guest& sender, const Json& message) {
    return {{"event", "chat.message"},
            {"channel", channel},
            {"sender", sender.id},
            {"message", message}};
}

void ServerTest::Start(ServerProcess::Options options) {
    options.captureLog = true;
    if (GetParam() == wire::Setup::Alone) {
        nodes_ = {&alone_.emplace(options)};
    } else {
        for (ServerProcess& node : cluster_.emplace(2, options).nodes) nodes_.push_back(&node);
    }
}

// Every test thus shows a clean stop, and that the log holds no password of a user or an engine.
void ServerTest::TearDown() {
    for (ServerProcess* node : nodes_) {
        EXPECT_THAT(node->Stop(), Not(testing::ContainsRegex("horse|hunter2")));
    }
}

void ServerTest::KillAndRestart() {
    for (ServerProcess* node : nodes_) node->Kill();
    for (ServerProcess* node : nodes_) node->Restart();
}

}  // namespace orvane::test::wire
