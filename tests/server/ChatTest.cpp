/*
 * Plays several chat users against each other, spread over Here() and There(), and compares the
 * events they receive with exact lists. Join answers with the members in order of arrival or with
 * an outcome such as "channel_full", so one comparison covers both. Reading Events() takes the
 * events away, which is why the order of reads and actions matters throughout. Further tests cover
 * who may connect under an id and which devices a push reaches.
 */
#include <future>

#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

using ServerChat = ServerTest;

TEST_P(ServerChat, ChannelsKeepTheirLimitAndTellOfComingsAndGoings) {
    Guest ann(Here(), "ann"), bob(There(), "bob"), cat(Here(), "cat");
    EXPECT_EQ(ann.Join("room", 2), Json::array({ann.id}));
    // The limit is set by whoever opens the channel: Bob's 1 does not keep him out of a room
    // opened for 2, and Cat's 4 below does not widen it.
    EXPECT_EQ(bob.Join("room", 1), Json::array({ann.id, bob.id}));
    // Joining again neither adds a second seat nor tells Ann a second time, as her events show one
    // arrival.
    EXPECT_EQ(bob.Join("room"), Json::array({ann.id, bob.id}));
    EXPECT_EQ(cat.Join("room", 4), "channel_full");
    EXPECT_EQ(cat.Say("room", "let me in"), "forbidden");

    // The sender is taken from the connection: Bob claims to be Ann, yet the event expected below
    // carries Bob.
    bob.Call("chat.publish", {{"channel", "room"}, {"message", {{"k", 1}}}, {"sender", ann.id}});
    const Json said = MessageEvent("room", bob, {{"k", 1}});
    EXPECT_EQ(ann.Events(), Json({MemberEvent("chat.joined", "room", bob), said}));
    EXPECT_EQ(bob.Events(), Json::array({said}));
    EXPECT_EQ(cat.Events(), Json::array());

    // A different value for any one of these keys leads to a separate room of the same name, where
    // this Ann is alone.
    for (const char* key : {"appId", "appVersion", "region"}) {
        EXPECT_EQ(Guest(There(), "ann", {{key, "other"}}).Join("room"), Json::array({ann.id}))
            << key;
    }

    bob.Close();
    EXPECT_EQ(ann.NextEvent(), MemberEvent("chat.left", "room", bob));
    // Leaving a channel that was never joined does no harm to the rest of the list. With Bob and
    // Ann gone the room is empty, so Cat opens it anew and her limit of 1 now holds against Ann.
    ann.Call("chat.unsubscribe", {{"channels", {"room", "never held"}}});
    EXPECT_EQ(cat.Join("room", 1), Json::array({cat.id}));
    EXPECT_EQ(ann.Join("room", 2), "channel_full");
    EXPECT_EQ(ann.Events(), Json::array());
}

TEST_P(ServerChat, RacingPlayersFillRoomsExactlyAndHearOneOrder) {
    constexpr int kPlayers = 24, kMessages = 10;
    // A deque leaves its elements in place when it grows, and the threads and the map below keep
    // references and pointers to them.
    std::deque<Guest> players;
    std::vector<std::future<std::string>> searches;
    for (int i = 0; i < kPlayers; ++i)
        players.emplace_back(i % 2 ? Here() : There(), std::to_string(i));
    for (Guest& player : players) {
        searches.push_back(std::async(std::launch::async, [&player] {
            // Tries rooms 1, 2, 3 and so on, moving on only when one is full. 24 players with 4 to
            // a room must therefore fill 6 rooms without a gap.
            int room = 1;
            while (player.Join(std::to_string(room), 4) == "channel_full") ++room;
            return std::to_string(room);
        }));
    }
    std::multimap<std::string, Guest*> rooms;
    for (int i = 0; i < kPlayers; ++i) rooms.emplace(searches[i].get(), &players[i]);

    std::vector<std::jthread> talkers;
    // Everyone has a seat by now, because fetching the search results waited for them. Dropping
    // the join events leaves nothing but messages to count.
    for (Guest& player : players) player.Events();
    for (const auto& seat : rooms) {
        talkers.emplace_back([&seat] {
            for (int i = 0; i < kMessages; ++i) seat.second->Say(seat.first, i);
        });
    }
    // Destroying a jthread joins it, so all messages have been sent before the events are read.
    talkers.clear();
    std::map<std::string, Json> heard;
    for (const auto& [room, player] : rooms) {
        EXPECT_EQ(rooms.count(room), 4u);
        const Json events = player->Events();
        // Four players say 10 messages each and also hear their own, which makes 40.
        EXPECT_EQ(events.size(), 4u * kMessages);
        // The first player looked at in a room leaves the list that the other three are compared
        // with, so a different order fails as well as a lost message.
        EXPECT_EQ(events, heard.try_emplace(room, events).first->second);
    }
}

TEST_P(ServerChat, PrivateMessagesAndPresence) {
    Guest ann(Here(), "ann"), bob(There(), "bob"), cat(There(), "cat");
    const auto status = [](const Guest& who, int code) {
        return Json{{"event", "chat.status"}, {"user", who.id}, {"status", code}};
    };
    ann.Call("chat.private", {{"to", bob.id}, {"message", "psst"}});
    const Json whisper = {
        {{"event", "chat.private"}, {"sender", ann.id}, {"to", bob.id}, {"message", "psst"}}};
    // The sender gets a copy of a private message, and a bystander hears nothing.
    EXPECT_EQ(ann.Events(), whisper);
    EXPECT_EQ(bob.Events(), whisper);
    EXPECT_EQ(cat.Events(), Json::array());

    bob.Call("chat.status", {{"status", 2}});
    ann.Call("chat.addFriends", {{"users", {bob.id, cat.id}}});
    cat.Call("chat.status", {{"status", 2}});
    cat.Call("chat.status", {{"status", 3}});
    // Adding friends reports their present status at once: Bob's 2, set beforehand, and 0 for Cat,
    // who has set none. After that come Cat's changes, in order.
    EXPECT_EQ(ann.Events(), Json({status(bob, 2), status(cat, 0), status(cat, 2), status(cat, 3)}));

    ann.Call("chat.removeFriends", {{"users", {cat.id}}});
    cat.Call("chat.status", {{"status", 2}});
    bob.Close();
    // Had Cat's change still reached Ann after the removal, it would come before this event.
    // Closing the connection puts Bob back to 0.
    EXPECT_EQ(ann.NextEvent(), status(bob, 0));
}

TEST_P(ServerChat, OnlyItsOwnerConnectsUnderAnId) {
    const User ann(Here(), "ann"), eve(Here(), "eve");
    Json social = Post(Here(), "sandbox/sign-in", {{"provider", "facebook"}, {"name", "Ann"}});
    social["provider"] = "facebook";
    Post(Here(), "accounts/link", social, ann.token);
    Guest guest(Here(), "abc"), rival(Here(), "rival");
    // The id follows from the device's secret alone. It is pinned as a literal because a change in
    // the derivation would give existing guests another id.
    EXPECT_EQ(guest.id, "ba7816bf8f01cfea414140de5dae2223");

    // An account's token opens its own id and that of a social identity linked to it. Somebody
    // else's token opens neither, and knowing a device's id does not stand in for knowing its
    // secret.
    const std::tuple<std::string, Json, const char*> cases[] = {
        {ann.id, {{"token", ann.token}}, "ok"},
        {social["userId"], {{"token", ann.token}, {"deviceSecret", "any"}}, "ok"},
        {ann.id, Json::object(), "forbidden"},
        {ann.id, {{"token", eve.token}}, "forbidden"},
        {ann.id, {{"token", ann.id + ".guess"}}, "forbidden"},
        {social["userId"], {{"token", eve.token}}, "forbidden"},
        {guest.id, {{"deviceSecret", guest.id}, {"token", eve.token}}, "forbidden"},
        {DeviceId(""), Json::object(), "forbidden"},
    };
    for (const auto& [id, proof, outcome] : cases) {
        Socket socket(There());
        EXPECT_EQ(Outcome(socket.Call("chat.connect", ChatLogin(id, proof))), outcome)
            << id << proof;
        // A refused connect leaves the socket open but without any chat rights, so subscribing
        // must fail too.
        EXPECT_EQ(socket.Call("chat.subscribe", {{"channel", "a"}})["ok"],
                  outcome == std::string("ok"));
    }

    // The owner's newer connection takes the seat of the older one, even in a full room.
    guest.Join("room", 2);
    rival.Join("room", 2);
    Guest again(There(), "abc");
    // The newer connection is seated at the end, behind the rival, and the limit of 1 it asks for
    // changes nothing in a room opened for 2.
    EXPECT_EQ(again.Join("room", 1), Json::array({rival.id, guest.id}));
    EXPECT_TRUE(guest.WaitUntilClosed());
    EXPECT_EQ(rival.Events(), Json({MemberEvent("chat.left", "room", guest),
                                    MemberEvent("chat.joined", "room", guest)}));
}

TEST_P(ServerChat, PushesReachTheRightDevices) {
    const User ann(Here(), "ann");
    Reader own(There(), ann.token), bob(There(), ""), spy(Here(), "");
    own.Call("push.register", {{"deviceSecret", "ann"}});
    const Json token = bob.Call("push.register", {{"deviceSecret", "bob"}})["token"];
    // Handing in Bob's token as a secret must not make the spy a second Bob: he is to receive one
    // push where Bob receives two.
    spy.Call("push.register", {{"deviceSecret", token}});
    const Json call = {{"username", "Ann"}, {"tokens", {token}}};

    EXPECT_EQ(Outcome(Post(Here(), "functions/sendPush", call)), "unauthenticated");
    Post(Here(), "functions/sendPush", call, ann.token);
    Post(Here(), "functions/sendPushToTokens", call, ann.token);
    // Ann's own device hears nothing of the pushes she sends.
    EXPECT_EQ(own.Events().size(), 0u);
    EXPECT_EQ(spy.Events().size(), 1u);
    const Json pushes = bob.Events();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1]["body"], "Ann joined your room.");

    // A few a minute from one account, whatever it asks.
    EXPECT_EQ(Outcome(Post(Here(), "functions/sendPush", call, ann.token)), "ok");
    // Three calls have passed at Here() by now, counting both functions together. A lone node has
    // them all in its count and refuses the fourth; otherwise There() keeps a count of its own and
    // lets it through, while Here() still refuses the next.
    EXPECT_EQ(Outcome(Post(There(), "functions/sendPushToTokens", call, ann.token)),
              GetParam() == Setup::Alone ? "rate_limited" : "ok");
    EXPECT_EQ(Outcome(Post(Here(), "functions/sendPush", call, ann.token)), "rate_limited");
}

ON_BOTH_SETUPS(ServerChat);

}  // namespace
}  // namespace orvane::test::wire
