/*
 * Starts clusters of its own and takes parts away from them while players are connected: a node is
 * killed or frozen, or a database engine is stopped. The checks then follow what the remaining
 * players are told, which calls fail meanwhile and what works again afterwards. Plain TEST is
 * used, as these cases choose their own number of nodes and need no setup parameter.
 */
#include <csignal>

#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

TEST(ServerCluster, PlayersOfAKilledNodeCarryOnThroughAnother) {
    Cluster cluster(2);
    const User account(cluster.Url(0), "ann");
    const std::string save = "users/" + account.id;
    Guest ann(cluster.Url(0), "ann"), gone(cluster.Url(0), "gone"), bob(cluster.Url(1), "bob");
    // Three players fill a room for three, so Ann's return later meets a room that may still count
    // her old seat.
    for (Guest* player : {&ann, &gone, &bob}) player->Join("match", 3);
    gone.Call("chat.status", {{"status", 2}});
    bob.Call("chat.addFriends", {{"users", {gone.id}}});
    EXPECT_EQ(ann.Say("match", "turn 1"), "ok");
    EXPECT_EQ(Reader(cluster.Url(0), account.token).Write(save, "set", {{"turn", 1}}), "ok");
    // Reading the events here also empties Bob's list, so what he is asked for after the kill was
    // caused by it.
    EXPECT_EQ(bob.Events().back(), MessageEvent("match", ann, "turn 1"));

    // The node is not started again in this test, yet its address is used below: another node has
    // to answer there.
    cluster.nodes[0].Kill();
    EXPECT_TRUE(ann.WaitUntilClosed());
    // She need not wait until her old seat in the full room is cleared away.
    Guest back(cluster.Url(0), "ann");
    // Only the last place is checked, because the seat of the other lost player may or may not
    // have been cleared by now.
    EXPECT_EQ(back.Join("match", 1).back(), ann.id);
    EXPECT_EQ(Reader(cluster.Url(0), account.token).Data(save), Json({{"turn", 1}}));

    // Clearing the dead node's seats runs alongside Ann's return, so the four events are awaited
    // one by one and compared without regard to their order.
    const std::vector<Json> told = {bob.NextEvent(), bob.NextEvent(), bob.NextEvent(),
                                    bob.NextEvent()};
    EXPECT_THAT(told, testing::UnorderedElementsAreArray(std::vector<Json>{
                          MemberEvent("chat.left", "match", ann),
                          MemberEvent("chat.joined", "match", ann),
                          MemberEvent("chat.left", "match", gone),
                          {{"event", "chat.status"}, {"user", gone.id}, {"status", 0}}}));
    EXPECT_EQ(back.Say("match", "turn 2"), "ok");
    EXPECT_EQ(bob.NextEvent(), MessageEvent("match", ann, "turn 2"));
    // Ann was first in the room before the kill and now stands behind Bob, since her return
    // counted as a new arrival.
    EXPECT_EQ(bob.Join("match"), Json::array({bob.id, ann.id}));
}

TEST(ServerCluster, ANodeThatWasTakenForDeadDropsItsPlayersAndStartsAfresh) {
    Cluster cluster(2);
    Guest ann(cluster.Url(0), "ann"), bob(cluster.Url(1), "bob");
    ann.Join("match");
    bob.Join("match");
    ::kill(cluster.nodes[0].Id(), SIGSTOP);
    // A stopped process keeps its connections open, so nothing but its silence gives it away. Bob
    // can hear this only once the node has been given up.
    EXPECT_EQ(bob.NextEvent(), MemberEvent("chat.left", "match", ann));
    ::kill(cluster.nodes[0].Id(), SIGCONT);

    // Once it runs again, the node must not go on serving a player whose seat the others have
    // already seen vacated.
    EXPECT_TRUE(ann.WaitUntilClosed());
    // Each try opens a new socket, as the node may need a moment before it accepts work again.
    EXPECT_TRUE(Eventually([&] {
        return Outcome(Socket(cluster.Url(0)).Call("push.register", {{"deviceSecret", "ann"}})) ==
               "ok";
    }));
}

TEST(ServerCluster, ANodeFailsTheCallsThatNeedAMissingEngineAndRecovers) {
    Cluster cluster(1, {.captureLog = true});
    const std::string url = cluster.Url(0);
    const User ann(url, "ann");
    const std::string save = "users/" + ann.id;
    Reader reader(url, ann.token);
    Guest guest(url, "guest");
    guest.Join("room", 1);
    reader.Write(save, "set", {{"n", 1}});

    cluster.postgres.Stop();
    EXPECT_EQ(reader.Write(save, "set", {{"n", 2}}), "unavailable");
    EXPECT_EQ(Outcome(Socket(url).Call("auth", {{"token", ann.token}})), "unavailable");
    EXPECT_EQ(guest.Say("room", "chat needs no database"), "ok");
    cluster.postgres.Start();
    // The value is still 1: the write answered with "unavailable" was not applied later, and the
    // node found the database again without a restart.
    EXPECT_EQ(reader.Data(save), Json({{"n", 1}}));

    const auto connect = [&] {
        return Outcome(Socket(url).Call("chat.connect", ChatLogin(ann.id, {{"token", ann.token}})));
    };
    cluster.redis.Stop();
    // Losing Redis ends the chat connections, whereas signing in goes on with PostgreSQL alone.
    EXPECT_TRUE(guest.WaitUntilClosed());
    EXPECT_EQ(connect(), "unavailable");
    EXPECT_EQ(Outcome(Post(url, "accounts/sign-in", ann.Credentials())), "ok");

    // Neither engine has to be there when a node starts.
    cluster.postgres.Stop();
    cluster.nodes[0].Stop();
    cluster.nodes[0].Restart();
    cluster.postgres.Start();
    cluster.redis.Start();
    EXPECT_TRUE(Eventually([&] { return connect() == "ok"; }));

    const std::string log = cluster.nodes[0].Stop();
    // The expression fixes the order too: an engine is first reported missing and later reported
    // back.
    for (const std::string engine : {"PostgreSQL", "Redis"}) {
        EXPECT_THAT(log, testing::ContainsRegex(engine + " is unavailable.*" + engine +
                                                " is available again"));
    }
    EXPECT_THAT(log, Not(HasSubstr("hunter2")));
}

}  // namespace
}  // namespace orvane::test::wire
