/*
 * Starts servers and loads them with clients that go silent, stop reading, flood or send broken
 * requests, and checks that everybody else is still served. The tests of the limits start a server
 * themselves, some with their own settings, and look at who is slowed, told, skipped or dropped.
 * The fuzz tests share a fixture in which two guests sit in a private room, and each test ends by
 * having them talk. `Here()` and `There()` give the addresses to connect to, so that many cases
 * cross from one node to the other.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

// The empty `SetUp` keeps the one of `ServerTest` from running, since each test calls `Start`
// itself with the options it needs.
class ServerLimits : public ServerTest {
    void SetUp() override {}
};

TEST_P(ServerLimits, ASilentSocketIsDroppedAndOneThatAnswersPingsIsNot) {
    Start({.idleTimeout = 4});
    Guest watcher(Here(), "watcher");
    watcher.Join("room");
    Guest silent(There(), "silent");
    silent.Join("room");
    // Waiting for events keeps the watcher's socket read. Nobody reads from the silent one after
    // it has joined, so it is the one to go.
    EXPECT_EQ(watcher.NextEvent(), MemberEvent("chat.joined", "room", silent));
    EXPECT_EQ(watcher.NextEvent(), MemberEvent("chat.left", "room", silent));
}

/// Reads `sender`'s events until it is told that `recipient` dropped one of its messages.
bool WasToldBusy(Socket& sender, const Guest& recipient, const Json& channel = nullptr) {
    for (Json event; !(event = sender.NextEvent()).is_null();) {
        // Other events are skipped, and the first error decides. An error about another recipient
        // or channel gives false and is not passed over.
        if (event["event"] != "chat.error") continue;
        EXPECT_EQ(event["error"], "busy");
        // A private message's error has no channel, which reads as null and matches the default
        // argument.
        return event["user"] == recipient.id && event.value("channel", Json()) == channel;
    }
    return false;
}

TEST_P(ServerLimits, WhatOthersSendAReaderThatFellBehindIsDroppedAndTheyAreTold) {
    Start({});
    Guest slow(There(), "slow"), talker(Here(), "talker"), friendly(Here(), "friend");
    slow.Join("room");
    talker.Join("room");
    // Strangers on both nodes, each sending its own shape of message, several times over what
    // the server and the kernel hold for a socket that does not read.
    std::vector<std::unique_ptr<Guest>> strangers;
    for (int i = 0; i < 6; ++i)
        strangers.push_back(
            std::make_unique<Guest>(i % 2 ? Here() : There(), "s" + std::to_string(i)));
    // The strangers' texts are 10'000 to 55'000 bytes long, 195'000 a round, and the talker adds
    // 30'000. Forty rounds come to 9 MB, none of which the slow guest reads in the meantime.
    for (int round = 0; round < 40; ++round) {
        for (size_t i = 0; i < strangers.size(); ++i) {
            const std::string text(10'000 + 9'000 * i, char('a' + i));
            ASSERT_EQ(
                Outcome(strangers[i]->Call("chat.private", {{"to", slow.id}, {"message", text}})),
                "ok");
        }
        // The sender gets "ok" even if a reader is behind. The drop is reported later, as an event
        // of its own.
        ASSERT_EQ(talker.Say("room", std::string(30'000, 't')), "ok");
    }
    // The reader was kept, lost only what came while it was behind, and hears what comes next.
    ASSERT_EQ(talker.Join("room").size(), 2u);
    for (const auto& stranger : strangers) ASSERT_TRUE(WasToldBusy(*stranger, slow));
    EXPECT_TRUE(WasToldBusy(talker, slow, "room"));
    // Reading the backlog is what ends the falling behind, so it has to come before the messages
    // that must arrive.
    const Json missed = slow.Events();
    EXPECT_GT(missed.size(), 10u);
    // 40 rounds of 7 messages are 280. Fewer than that proves a loss, and more than 10 that the
    // backlog was not thrown away whole.
    EXPECT_LT(missed.size(), 40u * 7);
    friendly.Call("chat.private", {{"to", slow.id}, {"message", "still there?"}});
    EXPECT_EQ(slow.NextEvent()["message"], "still there?");
    EXPECT_EQ(talker.Say("room", "and here"), "ok");
    EXPECT_EQ(slow.NextEvent(), MessageEvent("room", talker, "and here"));
}

TEST_P(ServerLimits, StrangersWhoFloodAReaderInPrivateDoNotCrowdOutItsRoom) {
    Start({});
    Guest slow(There(), "slow"), talker(Here(), "talker");
    slow.Join("room");
    talker.Join("room");
    Guest stranger(Here(), "stranger");
    // 200 messages of at least 50'000 bytes make 10 MB, all from one sender and all private.
    for (int sent = 0; sent < 200; ++sent) {
        const Json text = std::string(50'000 + sent, 's');
        ASSERT_EQ(Outcome(stranger.Call("chat.private", {{"to", slow.id}, {"message", text}})),
                  "ok");
    }
    // Makes sure that the private messages have hit their limit before the room's first word is
    // said. Otherwise the five messages might get through merely because there was still space.
    ASSERT_TRUE(WasToldBusy(stranger, slow));
    for (int said = 0; said < 5; ++said)
        ASSERT_EQ(talker.Say("room", std::string(20'000, 't')), "ok");

    int heard = 0;
    for (const Json& event : slow.Events()) heard += event["event"] == "chat.message";
    EXPECT_EQ(heard, 5);
    // An error event would make this more than five, so the number also shows that the talker was
    // told of no loss.
    EXPECT_EQ(talker.Events().size(), 5u) << "its own messages, and nothing dropped";
}

TEST_P(ServerLimits, AListenerThatFellBehindIsKeptAndCatchesUpWithTheNewestVersion) {
    Start({});
    const User writer(Here(), "writer"), listener(There(), "listener");
    Reader writing(Here(), writer.token), slow(There(), listener.token);
    const std::string path = "public_rooms/crowded";
    ASSERT_EQ(Outcome(slow.Call("doc.listen", {{"path", path}})), "ok");
    constexpr int kVersions = 40;
    // Forty versions of 200'000 bytes are 8 MB, written while the listener does not read.
    for (int n = 0; n < kVersions; ++n)
        ASSERT_EQ(writing.Write(path, "set", {{"n", n}, {"rest", std::string(200'000, 'r')}}),
                  "ok");

    Json newest = Json::object();
    // Versions in between may be missing, but the last one, number 39, has to arrive. Running out
    // of events before that means the listener was left with an old one.
    while (newest.value("n", -1) != kVersions - 1) {
        const Json event = slow.NextEvent();
        ASSERT_FALSE(event.is_null()) << "stuck at " << newest.value("n", -1);
        newest = event.value("data", Json::object());
    }
    // Answered on the same socket, so the listener was kept and not dropped.
    EXPECT_EQ(Outcome(slow.Call("ping")), "ok");
}

TEST_P(ServerLimits, AClientWhoseOwnAnswersPileUpUnreadIsDropped) {
    Start({});
    Guest greedy(Here(), "greedy");
    // Messages to itself are its own doing, as answers are.
    const std::string request = Json{
        {"id", 1},
        {"op", "chat.private"},
        {"to", greedy.id},
        {"message",
         std::string(50'000, 'g')}}.dump();
    bool closed = false;
    // Sends up to 50 MB without reading an answer and stops at the first failed write. The bound
    // only ends the loop: the check after it decides whether the server hung up.
    for (int sent = 0; sent < 1000 && !closed; ++sent) closed = !greedy.SendBytes(Frame(request));
    EXPECT_TRUE(greedy.WaitUntilClosed());
}

TEST_P(ServerLimits, AFloodIsSlowedOrRefused) {
    Start({.rateLimit = 10, .arguments = {"--behind-proxy"}});
    const auto start = std::chrono::steady_clock::now();
    Socket socket(Here());
    // A socket's flood is slowed: each ping is still answered, and only the time taken shows the
    // limit.
    for (int i = 0; i < 56; ++i) ASSERT_EQ(Outcome(socket.Call("ping")), "ok");
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));

    // No token is sent, so a request that gets past the limit is answered with 401.
    const auto post = [&](const std::string& from) {
        return Http(Here(), "POST", "/v1/accounts/me", "", "X-Forwarded-For: " + from + "\r\n")
            .status;
    };
    // The first address in the header changes with every request, yet the limit is reached. The
    // sender is therefore told by the last address, and a client can't escape by making up earlier
    // ones.
    for (int sent = 0; post(std::to_string(sent) + ", 10.0.0.1") != 429; ++sent)
        ASSERT_LT(sent, 200);
    EXPECT_EQ(post("10.0.0.2"), 401);
}

ON_BOTH_SETUPS(ServerLimits);

/// Spoils well-formed requests, the same way on every run.
class Mutator {
public:
    // The bound must not be 0, as the remainder would be undefined. Callers check for empty values
    // first or pass something that is not empty.
    size_t Below(size_t bound) { return random_() % bound; }

    /// Somewhere inside, one value is swapped for an odd one.
    Json Values(Json json) {
        static const Json kOdd =
            Json::parse(R"([null, true, -1, 0, 1.5, 1e300, 18446744073709551615, "", ".",
            "a/b", "room", "\u0000", "é\ud83d\ude00", "'\"\\", [], [[]], [1], ["a", "a"], {}, {"path": 1}])");
        // Goes one level down until it meets a plain or empty value, or stops early one time in
        // eight. That way whole objects get replaced as well as single fields.
        if (!json.is_structured() || json.empty() || Below(8) == 0) {
            return Below(20) == 0 ? Json(std::string(Below(5000), 'x')) : kOdd[Below(kOdd.size())];
        }
        Json& child = *std::next(json.begin(), Below(json.size()));
        child = Values(child);
        return json;
    }

    // Overwrites one to four bytes and, one time in four, also cuts the text off at a random
    // place. The text must not be empty.
    std::string Bytes(std::string bytes) {
        for (size_t flips = 1 + Below(4); flips > 0; --flips)
            bytes[Below(bytes.size())] = char(random_());
        return Below(4) == 0 ? bytes.substr(0, Below(bytes.size())) : bytes;
    }

private:
    std::mt19937 random_{2026};
};

/// Whatever one client sends, the others play on. A sanitizer's finding fails the server's stop.
class ServerFuzz : public ServerTest {
protected:
    void SetUp() override {
        Start({});
        // The room is limited to two, so nothing that a test sends at random can get in and reach
        // Bob.
        ann_.emplace(Here(), "ann").Join("private room", 2);
        bob_.emplace(There(), "bob").Join("private room", 2);
    }

    void TearDown() override {
        EXPECT_EQ(ann_->Say("private room", "still here"), "ok");
        // Compares Bob's whole list of events: the greeting has to arrive, and nothing else may
        // have strayed to him during the test.
        EXPECT_EQ(bob_->Events(), Json::array({MessageEvent("private room", *ann_, "still here")}));
        ServerTest::TearDown();
    }

    /// Sends, hangs up, and waits until the server has dealt with it.
    void Throw(const std::string& bytes) {
        const int socket = ConnectTo(PortOf(Here()));
        SendAll(socket, bytes);
        ::shutdown(socket, SHUT_WR);
        // Only the sending side was shut, so the server sees the end of the input and can still
        // answer. The loop ends when there is nothing more to receive.
        for (std::string answer; ReceiveSome(socket, answer);) continue;
        ::close(socket);
    }

    Mutator mutate_;
    // Optional because they can only connect once `SetUp` has started the server.
    std::optional<Guest> ann_, bob_;
};

TEST_P(ServerFuzz, Sockets) {
    std::string manyKeys = R"({"id":1,"op":"ping")";
    for (int i = 0; i < 20'000; ++i) manyKeys += ",\"" + std::to_string(i) + "\":0";
    // Each of these costs the sender its connection: text that is no JSON, no object, without an
    // id or not UTF-8, too many keys, a binary frame, and one too long or too deeply nested.
    const std::string fatal[] = {
        Frame("not JSON"),
        Frame("[]"),
        Frame(R"({"op":"ping"})"),
        Frame("\xff\xfe"),
        Frame(manyKeys + '}'),
        Frame(R"({"id":1,"op":"ping"})", 0x82),
        Frame(R"({"id":1,"op":"ping","x":")" + std::string(300'000, 'x') + "\"}"),
        Frame(R"({"id":1,"op":"ping","x":)" + std::string(100'000, '[') +
              std::string(100'000, ']') + '}'),
    };
    for (const std::string& frame : fatal) {
        Socket socket(Here());
        socket.SendBytes(frame);
        EXPECT_EQ(Outcome(socket.Call("ping")), "closed") << frame.substr(0, 50);
    }

    const User eve(Here(), "eve");
    Json requests = Json::parse(R"([
        {"op": "doc.get", "path": "leaderboard/1"},
        {"op": "doc.listen", "path": "public_rooms/a"},
        {"op": "doc.unlisten", "path": "public_rooms/a"},
        {"op": "doc.commit", "writes": [{"path": "public_rooms/a", "merge": {"a": {"b": 1}}}]},
        {"op": "doc.commit", "writes": [{"path": "public_rooms/a", "delete": true}], "reads": {"leaderboard/1": 0}},
        {"op": "chat.subscribe", "channel": "room", "maxSubscribers": 2},
        {"op": "chat.unsubscribe", "channels": ["room", "room"]},
        {"op": "chat.publish", "channel": "room", "message": {"a": [1]}},
        {"op": "chat.private", "to": "somebody", "message": 1},
        {"op": "chat.status", "status": 2},
        {"op": "chat.addFriends", "users": ["a", "b"]},
        {"op": "chat.removeFriends", "users": ["a"]},
        {"op": "push.register", "deviceSecret": "eve"}])");
    const Json login = ChatLogin(eve.id, {{"op", "chat.connect"}, {"token", eve.token}});
    requests.insert(requests.end(), {login, Json{{"op", "auth"}, {"token", eve.token}}});
    // Swapping may have replaced the whole request, and a key can't be set on an array or a
    // number, hence the empty object. The id is put in last because a request without one closes
    // the socket, which would end the round early.
    const auto frame = [](Json request) {
        if (!request.is_object()) request = Json::object();
        request["id"] = 0;
        return Frame(request.dump());
    };

    for (int round = 0; round < 60; ++round) {
        std::string odd = frame(login);
        for (int i = 0; i < 50; ++i) {
            const Json& request = requests[mutate_.Below(requests.size())];
            // Every third request goes out unspoiled, so that the odd ones meet real
            // subscriptions, listeners and documents.
            odd += frame(i % 3 ? mutate_.Values(request) : request);
        }
        Reader socket(Here(), eve.token);
        socket.SendBytes(odd);
        // Odd values inside a well-formed frame may be refused, but they must not cost the
        // connection.
        ASSERT_EQ(Outcome(socket.Call("ping")), "ok") << "round " << round;
        // And now it hangs up with requests under way.
        socket.SendBytes(mutate_.Bytes(odd));
        // The same kind of bytes again, now straight after a handshake on sockets that have not
        // signed in.
        for (int i = 0; i < 5; ++i) Throw(UpgradeRequest() + mutate_.Bytes(odd.substr(0, 400)));
    }
}

TEST_P(ServerFuzz, Http) {
    const User eve(Here(), "eve");
    Json body = Post(Here(), "sandbox/sign-in", {{"provider", "apple"}, {"name", "Eve"}});
    // One body carries the fields of many calls at once, so that a single spoiled value still lets
    // most requests get past the first checks.
    body.update(eve.Credentials());
    body.update({{"provider", "apple"},
                 {"link", "a"},
                 {"username", "Eve"},
                 {"tokens", {"a"}},
                 {"events", {"a"}}});
    const std::string calls[] = {"accounts/register",
                                 "accounts/sign-in",
                                 "accounts/social",
                                 "accounts/link",
                                 "accounts/forgot-password",
                                 "sandbox/sign-in",
                                 "sandbox/friends",
                                 "links",
                                 "analytics",
                                 "functions/sendPush",
                                 "functions/sendPushToTokens"};
    const std::string targets[] = {"/v1/config", "/v1/links/abc",
                                   "/l/abc",     "/sandbox/1/picture",
                                   "/a/b.xml",   "/reset-password?code=" + eve.id + ".%41%"};
    for (int round = 0; round < 500; ++round) {
        const std::string call = "/v1/" + calls[mutate_.Below(std::size(calls))];
        // Every fourth round spoils the token as well.
        const std::string bearer =
            "Authorization: Bearer " + (round % 4 ? eve.token : mutate_.Bytes(eve.token)) + "\r\n";
        const int status = Http(Here(), "POST", call, mutate_.Values(body).dump(), bearer).status;
        // No answer at all, a status of 0, is accepted only when the token was spoiled, as its
        // random bytes can break the header. A status of 500 or more fails in any round.
        ASSERT_TRUE(status < 500 && (status > 0 || round % 4 == 0))
            << call << " in round " << round;
        Throw("GET " + mutate_.Bytes(targets[round % std::size(targets)]) + " HTTP/1.1\r\n\r\n");
        Throw(mutate_.Bytes(UpgradeRequest()));
    }
    // Announces almost 100 GB and sends none of it. The server has to give up on the body when the
    // input ends, and the guests' talk in `TearDown` shows that it carried on.
    Throw("POST /v1/links HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n");
}

ON_BOTH_SETUPS(ServerFuzz);

}  // namespace
}  // namespace orvane::test::wire
