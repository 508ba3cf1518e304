/*
 * Exercises the document store's client on a signed-in user's own document: plain and versioned
 * writes, listeners, transactions and recovery from an outage. SetUp registers the account first,
 * since its id is part of the document's path and the server forbids reading another user's. Two
 * helpers carry most tests: one records what a listener sees as a list of numbers, the other adds
 * one to "n" in a transaction.
 */
#include "platform/device/Network.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class DocumentsClient : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        own_ = {"users", RegisterAccount()};
    }
    static Documents& Client() { return TheCloud().documents; }

    /// Notes each snapshot's "n", or -1 for a missing document.
    ListenerRegistration Follow(QList<int>& seen) {
        // The callback writes to the caller's list by reference, so tests declare the list before
        // the registration and it is destroyed after it.
        return Client().Listen(own_, &owner_, [&seen](const DocumentSnapshot& snapshot) {
            seen.append(snapshot.exists ? JsonReader(snapshot.data).Int("n") : -1);
        });
    }
    Task<CloudResult<int>> Increment() {
        return Client().RunTransaction(own_, [](Transaction& run) {
            // Built from the snapshot alone, so running the body on a newer snapshot gives the
            // next number. A missing document counts as 0 and yields 1.
            const int next = JsonReader(run.snapshot.data).IntOr("n", 0) + 1;
            run.Set({{"n", next}});
            return next;
        });
    }

    QObject owner_;
    DocumentPath own_;
};

TEST_F(DocumentsClient, WritesMergesReadsAndDeletes) {
    // Neither write is awaited, yet the read below sees both, so calls take effect in the order
    // they are made. The merge goes into "z" and keeps its "a".
    Client().Set(own_, {{"z", {{"a", 1}}}, {"k", "kept"}});
    Client().Merge(own_, {{"z", {{"b", 2}}}});
    EXPECT_EQ(Await(Client().Get(own_)).value.data.dump(), R"({"z":{"a":1,"b":2},"k":"kept"})");

    // Far over the size limit. Its refusal must not hold up or fail the deletion queued behind it.
    const auto oversized = Client().Set(own_, {{"k", std::string(300'000, 'x')}});
    const auto deletion = Client().Delete(own_);
    EXPECT_EQ(Await(oversized).error, "too_large");
    EXPECT_TRUE(Await(deletion).Ok());
    const auto missing = Await(Client().Get(own_));
    EXPECT_TRUE(missing.Ok() && !missing.value.exists);
    EXPECT_EQ(Await(Client().Get({"users", "somebody"})).error, "forbidden");
}

TEST_F(DocumentsClient, ListenersOfOneDocumentComeAndGoIndependently) {
    QList<int> first, second;
    auto firstRegistration = Follow(first);
    Await(Client().Set(own_, {{"n", 1}}));
    // Joins when "n" is 1, so its first snapshot is 1, where the first listener began with the
    // missing document, -1.
    const auto secondRegistration = Follow(second);
    Advance(0.1);
    firstRegistration.reset();
    Client().Set(own_, {{"n", 2}});
    Client().Delete(own_);
    Advance(0.1);
    EXPECT_THAT(first, ElementsAre(-1, 1));
    EXPECT_THAT(second, ElementsAre(1, 2, -1));
}

TEST_F(DocumentsClient, AWriteBasedOnAVersionHappensOnlyWhileTheDocumentIsAtIt) {
    // Even a missing document has a version. A write based on it means "create only if still
    // absent", so the second attempt is a conflict.
    const qint64 missing = Await(Client().Get(own_)).value.version;
    const auto created = Await(Client().SetAt(own_, {{"n", 1}, {"k", "kept"}}, missing));
    ASSERT_TRUE(created.Ok());
    EXPECT_GT(created.value, missing);
    EXPECT_EQ(Await(Client().SetAt(own_, {{"n", 0}}, missing)).error, "conflict");

    const auto merged = Await(Client().MergeAt(own_, {{"n", 2}}, created.value));
    ASSERT_TRUE(merged.Ok());
    EXPECT_EQ(Await(Client().MergeAt(own_, {{"n", 3}}, created.value)).error, "conflict");
    // What leaves the data as it was is no change, and keeps the version.
    EXPECT_EQ(Await(Client().MergeAt(own_, {{"n", 2}}, merged.value)).value, merged.value);
    // Older builds write without a version.
    Await(Client().Merge(own_, {{"n", 4}}));
    const auto read = Await(Client().Get(own_)).value;
    EXPECT_EQ(read.data.dump(), R"({"n":4,"k":"kept"})");
    // A write without a version still moves it on, so whoever holds the old one gets a conflict.
    EXPECT_GT(read.version, merged.value);
}

TEST_F(DocumentsClient, AListenerResumesAfterAnOutageWithoutRepeatingItself) {
    Await(Client().Set(own_, {{"n", 1}}));
    QList<int> seen;
    const auto registration = Follow(seen);
    Advance(0.1);

    server_.Kill();
    EXPECT_EQ(Await(Client().Set(own_, {{"n", 9}})).error, "unavailable");
    EXPECT_EQ(Await(Increment()).error, "unavailable");
    Advance(60);
    EXPECT_FALSE(Network::IsReachable());
    server_.Restart();
    // The client must find the restarted server within this time, however long the outage was. It
    // must not repeat the 1 it has already reported.
    Advance(3.2);
    EXPECT_TRUE(Network::IsReachable());
    EXPECT_THAT(seen, ElementsAre(1));

    const Json write{{"path", own_.ToString()}, {"set", {{"n", 2}}}};
    // Written through another device's connection, so it can reach this listener only by way of
    // the server.
    Await(OtherDevice()->Request("doc.commit", {{"writes", Json::array({write})}}));
    Advance(0.1);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(DocumentsClient, RacingTransactionsAllCount) {
    std::vector<Task<CloudResult<int>>> racing;
    // All 20 start before any is awaited. Two that counted from the same snapshot would return the
    // same number, and the set would hold fewer than 20.
    for (int i = 0; i < 20; ++i) racing.push_back(Increment());
    QSet<int> outcomes;
    for (const auto& transaction : racing) {
        EXPECT_TRUE(Await(transaction).Ok());
        outcomes.insert(transaction.Result().value);
    }
    EXPECT_EQ(outcomes.size(), 20);
    EXPECT_EQ(Await(Client().Get(own_)).value.data["n"], 20);
}

TEST_F(DocumentsClient, ARefusedTransactionFailsWithItsBodysOutcome) {
    TheCloud().accounts.SignOut();
    own_ = {"leaderboard", "week"};
    const auto refused = Await(Increment());
    EXPECT_EQ(refused.error, "unauthenticated");
    // The body ran before the refusal and made 1 out of no data; that result is handed back along
    // with the error.
    EXPECT_EQ(refused.value, 1);
}

}  // namespace
}  // namespace orvane::test
