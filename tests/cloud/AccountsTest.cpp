/*
 * Drives the account client against the fixture's server, which a test can kill and restart. The
 * fixture class hooks a listener to the client before any account exists and keeps the e-mail it
 * finds at each call in heard_, so a test can compare the whole sequence of states. Other tests
 * build further clients on the same saved session file.
 */
#include <QFile>

#include "platform/cloud/ServerCalls.h"
#include "platform/device/DataFolder.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class AccountsClient : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Client().AddStateListener(&owner_, [this] {
            heard_.append(Client().CurrentUser().value_or(Account{.email = "nobody"}).email);
        });
    }
    static Accounts& Client() { return TheCloud().accounts; }

    QObject owner_;
    QStringList heard_;
};

TEST_F(AccountsClient, TellsItsListenersOfEveryChangeAndOfNoFailure) {
    const QString id = RegisterAccount();
    EXPECT_THAT(heard_, ElementsAre("nobody", "ann@example.com"));

    // Read before SignOut, so that the old token can be tried on the server afterwards and be
    // found dead.
    const QString token = Client().SessionToken();
    // Not awaited yet: signing out must let a write that is already under way succeed.
    const auto lastWrite = TheCloud().documents.Set({"users", id}, {{"n", 1}});
    Client().SignOut();
    EXPECT_FALSE(Client().CurrentUser());
    EXPECT_TRUE(Await(lastWrite).Ok());
    Advance(0.1);
    EXPECT_EQ(Await(server_calls::Post("/v1/accounts/me", Json::object(), token)).error,
              "unauthenticated");

    EXPECT_EQ(Await(Client().SignIn("ann@example.com", "wrong-one")).error, "wrong_credentials");
    // SignOut comes before the answer, so this sign-in ends as cancelled. Like the wrong password
    // above, it adds nothing to heard_.
    const auto overtaken = Client().SignIn("ann@example.com", "secret-1");
    Client().SignOut();
    EXPECT_TRUE(Await(overtaken).IsCanceled());
    EXPECT_TRUE(Await(Client().SignIn("ann@example.com", "secret-1")).Ok());
    EXPECT_TRUE(Await(Client().Delete()).Ok());
    Advance(0.1);
    EXPECT_THAT(heard_,
                ElementsAre("nobody", "ann@example.com", "nobody", "ann@example.com", "nobody"));
}

TEST_F(AccountsClient, KeepsTheSessionPrivatelyAndForItsOwnServerOnly) {
    const QString id = RegisterAccount();
    EXPECT_FALSE(QFile::permissions(DataFolder::File("session.json")) &
                 (QFile::ReadGroup | QFile::ReadOther));

    Connection connection;
    // Saved sessions are filed under scheme and host; host() leaves out the port.
    const QString serverName = "http://" + QUrl(options_.game.server).host();
    EXPECT_TRUE(Accounts(connection, serverName).Owns(id));
    EXPECT_FALSE(Accounts(connection, "https://elsewhere.example").CurrentUser());
    // An array where the token's text belongs must read as signed out.
    DataFolder::Write("session.json", "{\"" + serverName.toUtf8() + "\": {\"token\": []}}");
    EXPECT_FALSE(Accounts(connection, serverName).CurrentUser());
}

TEST_F(AccountsClient, StaysSignedInThroughAnOutageButNotPastTheSessionsEnd) {
    RegisterAccount();
    server_.Kill();
    EXPECT_EQ(Await(Client().Reload()).error, "unavailable");
    Advance(10);
    server_.Restart();
    Advance(4);
    ASSERT_TRUE(Client().CurrentUser());

    // Ends the session behind the client's back, so it has to learn of it from the server.
    Await(server_calls::Post("/v1/accounts/sign-out", Json::object(), Client().SessionToken()));
    Advance(0.1);
    EXPECT_THAT(heard_, ElementsAre("nobody", "ann@example.com", "nobody"));
}

TEST_F(AccountsClient, TheEndOfAReplacedSessionLeavesTheNewOneAlone) {
    EXPECT_TRUE(Await(Client().SignInAnonymously()).Ok());
    const QString id = RegisterAccount();
    Advance(1);
    EXPECT_TRUE(Client().Owns(id));
    EXPECT_TRUE(Await(TheCloud().documents.Get({"users", id})).Ok());
}

}  // namespace
}  // namespace orvane::test
