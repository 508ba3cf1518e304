/*
 * Reads, writes and watches documents through Reader connections, and checks that rules, versions
 * and stored data agree. Some tests walk through tables of steps or rights; others let threads
 * race on one document or kill the node in the middle of writing. Writers and listeners often sit
 * on different sides, so a change has to travel between them. Leaderboards get a test of their
 * own, because the server does not store such a write as sent but works the writer's entry into
 * what is there.
 */
#include <atomic>
#include <thread>

#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

using ServerDocuments = ServerTest;

TEST_P(ServerDocuments, WritesReachReadersAndListeners) {
    const User ann(Here(), "ann");
    const std::string path = "users/" + ann.id;
    Reader writer(Here(), ann.token), listener(There(), ann.token);
    listener.Call("doc.listen", {{"path", path}});
    // Listening to a document that does not exist is allowed and reports its absence at once.
    // Reading that event also clears the list for the steps below.
    EXPECT_EQ(listener.Events().at(0)["exists"], false);

    // The steps build on each other, and the result is the whole document after each. A merge goes
    // down into objects but replaces arrays and other values: {"y": [3]} turns [1, 2] into [3] and
    // leaves "x" alone. A null is stored like any value and does not remove its key. The last
    // number is 2^53 + 1, which a double cannot hold, so it shows whether integers stay exact.
    const struct {
        const char *kind, *value, *result;
    } steps[] = {
        {"merge", R"({"a": {"x": 1, "y": [1, 2]}, "b": 1})",
         R"({"a": {"x": 1, "y": [1, 2]}, "b": 1})"},
        {"merge", R"({"a": {"y": [3]}, "b": {"z": null}})",
         R"({"a": {"x": 1, "y": [3]}, "b": {"z": null}})"},
        {"merge", R"({"a": "\u0000é'"})", R"({"a": "\u0000é'", "b": {"z": null}})"},
        {"set", "{}", "{}"},
        {"delete", "true", "null"},
        {"set", R"({"c": 9007199254740993})", R"({"c": 9007199254740993})"},
    };
    for (const auto& [kind, value, result] : steps) {
        // The second write changes nothing, and so tells nobody.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(writer.Write(path, kind, Json::parse(value)), "ok");
        EXPECT_EQ(listener.Data(path), Json::parse(result));
        Json events = listener.Events();
        // Two identical writes must give exactly one event; its data is null when the document was
        // deleted.
        ASSERT_EQ(events.size(), 1u) << events;
        EXPECT_EQ(events[0]["data"], Json::parse(result));
    }

    listener.Call("doc.unlisten", {{"path", path}});
    EXPECT_EQ(writer.Write(path, "set", {{"one", std::string(200'000, 'x')}}), "ok");
    // The limit applies to the merged document and not to the write: each string of 200,000 fits
    // alone, but the two together do not.
    EXPECT_EQ(writer.Write(path, "merge", {{"two", std::string(200'000, 'x')}}), "too_large");
    EXPECT_EQ(listener.Events(), Json::array());
}

TEST_P(ServerDocuments, AccessRulesHold) {
    // The name "admin" gives no rights. Eve is treated like anyone else until MakeAdministrator is
    // called further down.
    const User ann(Here(), "ann"), eve(Here(), "admin");
    Reader owner(Here(), ann.token), other(Here(), eve.token), nobody(There(), "");
    // "read" covers both fetching and listening, "write" a merge and "erase" a deletion. A path
    // with ".." is refused as malformed and not resolved to the document it would lead to. A
    // leaderboard can be read without a session, but an ordinary user cannot delete it.
    const struct {
        Reader& who;
        std::string path;
        const char *read, *write, *erase;
    } cases[] = {
        {owner, "users/" + ann.id, "ok", "ok", "ok"},
        {owner, "devices/" + ann.id, "ok", "ok", "ok"},
        {other, "users/" + ann.id, "forbidden", "forbidden", "forbidden"},
        {other, "devices/" + ann.id, "forbidden", "forbidden", "forbidden"},
        {other, "account/" + eve.id, "forbidden", "forbidden", "forbidden"},
        {other, "public_rooms/../users/" + ann.id, "bad_request", "bad_request", "bad_request"},
        {other, "public_rooms/rooms_lobby", "ok", "ok", "ok"},
        {other, "vip_leaderboard/202601", "ok", "ok", "forbidden"},
        {nobody, "vip_leaderboard/202601", "ok", "unauthenticated", "unauthenticated"},
        {nobody, "public_rooms/rooms_lobby", "unauthenticated", "unauthenticated",
         "unauthenticated"},
    };
    for (const auto& [who, path, read, write, erase] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Outcome(who.Call("doc.get", {{"path", path}})), read);
        EXPECT_EQ(Outcome(who.Call("doc.listen", {{"path", path}})), read);
        // Writing comes before deleting, so where both are allowed a row leaves no document
        // behind.
        EXPECT_EQ(who.Write(path, "merge", {{"a", 1}}), write);
        EXPECT_EQ(who.Write(path, "delete", true), erase);
    }
    // The documents a commit merely claims to have read are checked as well. Otherwise the choice
    // between success and conflict would tell Eve the version of a document she may not see.
    EXPECT_EQ(Outcome(other.Call("doc.commit",
                                 {{"writes", Json::array()}, {"reads", {{"users/" + ann.id, 0}}}})),
              "forbidden");
    // The deletion refused in the table now succeeds on the connection Eve already had, so the new
    // right does not wait for her to sign in again.
    Node().MakeAdministrator(eve.id);
    EXPECT_EQ(other.Write("vip_leaderboard/202601", "delete", true), "ok");

    // A listener does not outlive the right to it.
    owner.Call("auth", {{"token", eve.token}});
    // The owner has listened to Ann's document since the table above. Older events are dropped
    // here, so the empty list below speaks for the write that follows.
    owner.Events();
    Reader(There(), ann.token).Write("users/" + ann.id, "set", {{"secret", 1}});
    EXPECT_EQ(owner.Events(), Json::array());
}

TEST_P(ServerDocuments, RacingTransactionsAllCount) {
    constexpr int kRacers = 6, kRounds = 15;
    const User ann(Here(), "ann");
    const std::string board = "public_rooms/race", mirror = "public_rooms/mirror";
    Reader listener(Here(), ann.token);
    listener.Call("doc.listen", {{"path", board}});

    std::vector<std::jthread> racers;
    for (int racer = 0; racer < kRacers; ++racer) {
        // The address is captured by value because the loop variable it is computed from changes
        // while the thread runs.
        racers.emplace_back([&, url = racer % 2 ? Here() : There()] {
            Reader client(url, ann.token);
            // A round counts only once its commit succeeded. After a conflict the document is read
            // again, as the old version would fail each time.
            for (int done = 0; done < kRounds;) {
                const Json seen = client.Call("doc.get", {{"path", board}});
                // The first racer finds no document and starts from 0.
                const Json next = {{"n", seen.value("/data/n"_json_pointer, 0) + 1}};
                // The commit names the version of the board alone, but writes both documents. The
                // mirror is guarded only because it changes together with the board.
                const std::string outcome = Outcome(client.Call(
                    "doc.commit",
                    {{"reads", {{board, seen.at("version")}}},
                     {"writes",
                      {{{"path", mirror}, {"set", next}}, {{"path", board}, {"set", next}}}}}));
                ASSERT_THAT(outcome, testing::AnyOf("ok", "conflict"));
                done += outcome == "ok";
            }
        });
    }
    // Joins the threads, so the totals are read after the last commit.
    racers.clear();

    // 6 racers with 15 rounds make 90. Two commits based on the same version would lose an
    // increment and leave less.
    const Json total = {{"n", kRacers * kRounds}};
    EXPECT_EQ(listener.Data(board), total);
    EXPECT_EQ(listener.Data(mirror), total);
    const Json events = listener.Events();
    EXPECT_EQ(events.back()["data"], total);
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_LT(events[i - 1]["version"], events[i]["version"]);

    // A document that came and went since it was read is a conflict too.
    const Json missing = listener.Call("doc.get", {{"path", "public_rooms/brief"}})["version"];
    // The document is missing again afterwards, just as when its version was read, so the conflict
    // shows that deleting does not bring back the old version.
    listener.Write("public_rooms/brief", "set", total);
    listener.Write("public_rooms/brief", "delete", true);
    EXPECT_EQ(Outcome(listener.Call("doc.commit", {{"writes", Json::array()},
                                                   {"reads", {{"public_rooms/brief", missing}}}})),
              "conflict");
}

/// A board is written whole by whoever climbs it: a write counts for its writer's entry alone.
TEST_P(ServerDocuments, ABoardWriteCountsForItsWriterAlone) {
    const User ann(Here(), "ann"), bob(Here(), "bob"), eve(Here(), "admin");
    Node().MakeAdministrator(eve.id);
    Reader annWrites(Here(), ann.token), bobWrites(There(), bob.token),
        eveWrites(Here(), eve.token);
    // The second name is needed by the lambda below, which has a local called board that hides
    // this one.
    const std::string board = "daily_leaderboard/20260101", &path = board;
    const auto entry = [](const std::string& id, const Json& wins) {
        return Json{{"I", id}, {"P", {{"N", id.substr(0, 6)}}}, {"W", wins}};
    };
    const auto ids = [&] {
        std::vector<std::string> order;
        const Json board = annWrites.Data(path);
        // Entries that are not objects are listed as "junk", so they show up in a comparison
        // instead of breaking the read.
        for (const Json& kept : board["players"])
            order.push_back(kept.is_object() ? kept.value("I", "") : "junk");
        return order;
    };

    EXPECT_EQ(bobWrites.Write(board, "set", {{"players", {entry(bob.id, 3)}}}), "ok");
    // Ann's write would put a forged Bob last, and crowd the board with others.
    Json forged = {entry(bob.id, 0), entry(ann.id, "5")};
    for (int i = 0; i < 2400; ++i) forged.push_back(entry("filler" + std::to_string(i), 9));
    EXPECT_EQ(annWrites.Write(board, "set", {{"players", forged}, {"extra", 1}}), "ok");
    // Ann's "5" ranks above Bob's 3, so a number written as text still counts. The 2400 fillers
    // are gone, and Bob's place is not hers to change.
    EXPECT_THAT(ids(), testing::ElementsAre(ann.id, bob.id));
    // One key is left: "extra" was dropped although the write was answered with "ok".
    EXPECT_EQ(annWrites.Data(board).size(), 1u);
    // An entry as many wins as one above it goes below it, and one without an entry leaves it.
    EXPECT_EQ(bobWrites.Write(board, "merge", {{"players", {entry(bob.id, 5)}}}), "ok");
    EXPECT_THAT(ids(), testing::ElementsAre(ann.id, bob.id));
    // An empty list takes off Ann, who wrote it, but not Bob.
    EXPECT_EQ(annWrites.Write(board, "set", {{"players", Json::array()}}), "ok");
    EXPECT_THAT(ids(), testing::ElementsAre(bob.id));
    const Json swollen = {entry(ann.id, 1),
                          {{"I", ann.id}, {"P", std::string(2000, 'x')}, {"W", 1}}};
    // The oversized entry is left out without an error, so the board and not the outcome tells
    // what happened.
    EXPECT_EQ(annWrites.Write(board, "set", {{"players", {swollen[1]}}}), "ok");
    EXPECT_THAT(ids(), testing::ElementsAre(bob.id)) << "no room for more than a profile";

    // An administrator may take others off, and the board keeps as many as the games are configured
    // to show, however written.
    Json many = Json::array();
    for (int i = 0; i < 150; ++i) many.push_back(entry("player" + std::to_string(i), 150 - i));
    many[1] = "junk";
    many[2]["W"] = {{"not", "a number"}};
    EXPECT_EQ(eveWrites.Write(board, "set", {{"players", many}}), "ok");
    // The administrator's list is kept in the order written, odd entries included, and cut after
    // the first 50: player0, the junk, player2 and on to player49.
    EXPECT_EQ(ids().size(), 50u);
    EXPECT_EQ(annWrites.Write(board, "set", {{"players", {entry(ann.id, 200)}}}), "ok");
    const std::vector<std::string> climbed = ids();
    ASSERT_EQ(climbed.size(), 50u);
    EXPECT_EQ(climbed.front(), ann.id);
    // With 200 wins Ann goes to the top and the board has 51 entries, so the last one, player49,
    // falls off.
    EXPECT_EQ(climbed.back(), "player48");
}

TEST_P(ServerDocuments, NoAcknowledgedWriteIsLostToKill9) {
    const User ann(Here(), "ann");
    const std::string save = "users/" + ann.id, lock = "devices/" + ann.id;
    std::atomic<int> acknowledged = 0;
    for (int round = 1; round <= 4; ++round) {
        Reader client(Here(), ann.token);
        std::thread writer([&] {
            // The counter rises after a commit was acknowledged, and the value written is always
            // one ahead of it. The thread ends at the first failed call, which the kill brings
            // about.
            for (;; ++acknowledged) {
                const Json data = {{"n", acknowledged + 1}};
                const Json writes = {{{"path", save}, {"set", data}},
                                     {{"path", lock}, {"set", data}}};
                if (Outcome(client.Call("doc.commit", {{"writes", writes}})) != "ok") return;
            }
        });
        // Waits for at least six more commits, so that the kill meets a writer in full swing. The
        // starting value is copied once, when the lambda is made.
        EXPECT_TRUE(
            Eventually([&, before = acknowledged.load()] { return acknowledged > before + 5; }));
        // The kill has to come before the join, because without a failing call the writer would
        // never return.
        Node().Kill();
        writer.join();
        Node().Restart();

        Reader after(There(), ann.token);
        // More than was acknowledged is fine: with 12 acknowledged, commit 13 may have been stored
        // before its answer was lost. Less would be a lost write.
        EXPECT_GE(after.Data(save)["n"], acknowledged.load());
        EXPECT_EQ(after.Data(save), after.Data(lock)) << "half a commit";
    }
}

TEST_P(ServerDocuments, OnlyAbandonedRoomsAreSwept) {
    const User ann(Here(), "ann");
    // Such as a board keeps: the writer's own entry.
    const Json data = {{"players", {{{"I", ann.id}, {"W", 1}}}}};
    // These documents will be as old as the abandoned room when the sweep comes, and must stay all
    // the same.
    const std::string kept[] = {"public_rooms/rooms_lobby", "leaderboard/1", "users/" + ann.id};
    Reader writer(Here(), ann.token);
    for (const std::string& path : kept) writer.Write(path, "set", data);
    writer.Write("public_rooms/old", "set", data);
    writer.Write("public_rooms/busy", "set", Json::object());
    // Six days and then two leave "old" untouched for eight days, while "busy" was written two
    // days ago. It is the last write that counts, not the creation.
    Node().MoveDate(std::chrono::days(6));
    writer.Write("public_rooms/busy", "set", data);
    Node().MoveDate(std::chrono::days(2));
    Node().Restart();

    Reader reader(There(), ann.token);
    // The sweep need not be finished when the node answers again, so the check is repeated.
    // Waiting for it first also gives meaning to the checks below, which would pass trivially
    // before a sweep.
    EXPECT_TRUE(Eventually([&] { return reader.Data("public_rooms/old").is_null(); }));
    EXPECT_EQ(reader.Data("public_rooms/busy"), data);
    for (const std::string& path : kept) EXPECT_EQ(reader.Data(path), data) << path;
}

ON_BOTH_SETUPS(ServerDocuments);

}  // namespace
}  // namespace orvane::test::wire
