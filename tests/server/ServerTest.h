#pragma once

#include <gmock/gmock.h>

#include "tests/support/Cluster.h"
#include "tests/support/WireClient.h"

namespace orvane::test::wire {

using testing::HasSubstr;
using testing::Not;

/// "ok", or the code of the failure.
inline std::string Outcome(const Json& answer) { return answer.value("error", "ok"); }

/// An e-mail account and its session.
struct User {
    User(const std::string& url, const std::string& name);
    Json Credentials() const { return {{"email", email}, {"password", password}}; }

    std::string email, password = "correct horse", id, token;
};

/// A socket that is signed in.
struct Reader : Socket {
    Reader(const std::string& url, const std::string& token);

    /// The outcome of one write; `kind` is "set", "merge" or "delete".
    std::string Write(const std::string& path, const std::string& kind, const Json& value);
    /// Null for a missing document.
    Json Data(const std::string& path);
};

/// The keys of a "chat.connect" for `userId`, with `more` laid over them.
Json ChatLogin(const std::string& userId, const Json& more);
std::string DeviceId(const std::string& secret);

/// A socket that chats under the id of the device with this secret.
struct Guest : Socket {
    Guest(const std::string& url, const std::string& secret, Json realm = Json::object());

    /// The subscribers, or the code of the failure.
    Json Join(const std::string& channel, int most = 0);
    std::string Say(const std::string& channel, const Json& message);

    std::string id;
};

Json MemberEvent(const std::string& event, const std::string& channel, const Guest& who);
Json MessageEvent(const std::string& channel, const Guest& sender, const Json& message);

enum class Setup { Alone, TwoNodes };

/// Runs a test against a default server, where `Here` and `There` are the same, and again against
/// two nodes over PostgreSQL and Redis, where they are not.
class ServerTest : public testing::TestWithParam<Setup> {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override;
    void Start(ServerProcess::Options options);

    ServerProcess& Node() { return *nodes_.front(); }
    std::string Here() const { return nodes_.front()->Url(); }
    std::string There() const { return nodes_.back()->Url(); }
    void KillAndRestart();

private:
    std::optional<ServerProcess> alone_;
    std::optional<Cluster> cluster_;
    std::vector<ServerProcess*> nodes_;
};

#define ON_BOTH_SETUPS(Suite)                                    \
    INSTANTIATE_TEST_SUITE_P(                                    \
        , Suite, testing::Values(Setup::Alone, Setup::TwoNodes), \
        [](const auto& test) { return test.param == Setup::Alone ? "Alone" : "TwoNodes"; })

}  // namespace orvane::test::wire
