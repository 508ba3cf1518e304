/*
 * Drives the account calls over HTTP and checks both the outcomes and the state they leave behind.
 * A test mostly changes something through one of Here() and There() and looks at it through the
 * other, so a change has to show at both addresses. The fixture's helpers turn a mail, a sandbox
 * identity or a token into something the next call can use. Sessions are watched from two sides:
 * by asking with the token, and by open Reader connections that must be told when their session
 * ends.
 */
#include <future>

#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

class ServerAccounts : public ServerTest {
protected:
    /// Asks for a reset message and returns the target of its link.
    std::string ResetLink(const User& user) {
        // The mail is taken from the front of the outbox, so the outbox has to be empty
        // beforehand. Clearing it afterwards lets a test ask for a second link and not get the
        // first one again.
        Post(Here(), "accounts/forgot-password", {{"email", user.email}});
        const std::string mail = Node().Outbox().at(0);
        std::filesystem::remove_all(Node().DataDir() / "outbox");
        // Skips the address but keeps the path, since Http takes the two apart: the result begins
        // with "/reset-password" and runs up to the carriage return that ends the line.
        const size_t start = mail.find(Here() + "/reset-password") + Here().size();
        return mail.substr(start, mail.find('\r', start) - start);
    }

    // The sandbox's answer is completed with the provider and nonce it was asked for, so that it
    // can be posted whole to accounts/social or accounts/link.
    Json Credential(const std::string& provider, const std::string& name,
                    const std::string& nonce = "") {
        Json credential = Post(Here(), "sandbox/sign-in",
                               {{"provider", provider}, {"name", name}, {"nonce", nonce}});
        credential.update({{"provider", provider}, {"nonce", nonce}});
        return credential;
    }

    std::string SessionState(const std::string& token) {
        return Outcome(Post(There(), "accounts/me", Json::object(), token));
    }
};

// Compared with everything a Reader has received, so it also asserts that no other event came
// along.
const Json kSessionEnded = Json::parse(R"([{"event": "session.ended"}])");

TEST_P(ServerAccounts, RegistersSignsInAndRefusesWhatIsWrong) {
    const User ann(Here(), "ann");
    // Addresses match whatever their case, for signing in as well as for registering. An unknown
    // address gets the same outcome as a wrong password, so signing in does not tell which of the
    // two was wrong. The last row must be taken as plain data, quotes and all.
    const struct {
        const char *call, *email, *password, *outcome;
    } cases[] = {
        {"sign-in", "ANN@example.org", "correct horse", "ok"},
        {"sign-in", "ann@example.org", "wrong horse", "wrong_credentials"},
        {"sign-in", "nobody@example.org", "correct horse", "wrong_credentials"},
        {"register", "Ann@Example.org", "another one", "already_exists"},
        {"register", "bob@example.org", "short", "weak_password"},
        {"register", "bob", "long enough", "invalid_email"},
        {"register", "bob@example.org\r\nSubject", "long enough", "invalid_email"},
        {"register", "o'brien@example.org", "'); DROP TABLE records; --", "ok"},
    };
    for (const auto& [call, email, password, outcome] : cases) {
        const Json answer = Post(There(), std::string("accounts/") + call,
                                 {{"email", email}, {"password", password}});
        EXPECT_EQ(Outcome(answer), outcome) << call << ' ' << email;
    }

    // Ann's token was issued before the kill and must still work after it, so a session cannot
    // live in the node's memory alone.
    KillAndRestart();
    EXPECT_EQ(Post(There(), "accounts/me", Json::object(), ann.token)["account"]["email"],
              ann.email);
    EXPECT_EQ(SessionState(ann.id + ".guess"), "unauthenticated");
    EXPECT_EQ(SessionState(""), "unauthenticated");

    // After ten wrong guesses even the right password is refused. This comes after the checks that
    // need Ann to sign in.
    for (int guess = 0; guess < 10; ++guess)
        Post(Here(), "accounts/sign-in", {{"email", ann.email}, {"password", "guess"}});
    EXPECT_EQ(Outcome(Post(Here(), "accounts/sign-in", ann.Credentials())), "rate_limited");

    // Eight registrations for one address, four through each side. The async policy starts them at
    // once; a deferred one would run only when its result is fetched, and nothing would race.
    std::vector<std::future<Json>> racers;
    for (int i = 0; i < 8; ++i) {
        racers.push_back(
            std::async(std::launch::async, Post, i % 2 ? Here() : There(), "accounts/register",
                       Json{{"email", "race@example.org"}, {"password", "long enough"}}, ""));
    }
    EXPECT_EQ(std::ranges::count(racers, "ok", [](auto& racer) { return Outcome(racer.get()); }),
              1);
}

TEST_P(ServerAccounts, SignOutEndsOneSessionAndDeletionEndsEverything) {
    const User ann(Here(), "ann");
    const std::string second = Post(Here(), "accounts/sign-in", ann.Credentials())["token"];
    Reader phone(There(), ann.token), tablet(There(), second);
    phone.Call("doc.listen", {{"path", "users/" + ann.id}});
    // Takes away the first event of the listener, so that the later comparison sees just what
    // follows the sign-out.
    phone.Events();

    Post(Here(), "accounts/sign-out", Json::object(), ann.token);
    // The tablet's session outlives the phone's. The phone was listening to this very document, so
    // its event list also shows that the write no longer reaches it.
    EXPECT_EQ(tablet.Write("users/" + ann.id, "set", {{"coins", 1}}), "ok");
    EXPECT_EQ(phone.Events(), kSessionEnded);
    EXPECT_EQ(phone.Write("users/" + ann.id, "set", {{"coins", 2}}), "unauthenticated");
    EXPECT_EQ(Outcome(phone.Call("auth", {{"token", ann.token}})), "unauthenticated");

    // A token that has been signed out cannot delete the account; the second session, still valid,
    // can.
    EXPECT_EQ(Outcome(Post(Here(), "accounts/delete", Json::object(), ann.token)),
              "unauthenticated");
    EXPECT_EQ(Outcome(Post(Here(), "accounts/delete", Json::object(), second)), "ok");
    EXPECT_EQ(tablet.Events(), kSessionEnded);
    EXPECT_EQ(SessionState(second), "unauthenticated");
    EXPECT_EQ(Outcome(Post(There(), "accounts/sign-in", ann.Credentials())), "wrong_credentials");
    // The address is free again after the deletion, but registering it gives a new account with
    // another id.
    EXPECT_NE(User(There(), "ann").id, ann.id);
}

TEST_P(ServerAccounts, AResetLinkWorksOnceExpiresAndEndsSessions) {
    User ann(Here(), "ann");
    Reader phone(There(), ann.token);
    // An unknown address is answered like a known one, and just the empty outbox shows the
    // difference.
    EXPECT_EQ(Outcome(Post(Here(), "accounts/forgot-password", {{"email", "nobody@example.org"}})),
              "ok");
    EXPECT_TRUE(Node().Outbox().empty());

    const std::string stale = ResetLink(ann);
    // One minute past an hour is enough for the link to have expired.
    Node().MoveDate(std::chrono::minutes(61));
    EXPECT_EQ(Http(Here(), "POST", stale, "password=too+late").status, 404);

    const std::string link = ResetLink(ann);
    // Opening the link shows the form without using up the code, as the posts below still depend
    // on it.
    EXPECT_THAT(Http(Here(), "GET", link).body, HasSubstr("<form"));
    EXPECT_EQ(Http(Here(), "POST", "/reset-password?code=" + ann.token, "password=no+code").status,
              404);
    // A refused password neither spends the link nor ends a session; the same link succeeds two
    // steps later.
    EXPECT_EQ(Http(Here(), "POST", link, "password=abc").status, 400);
    EXPECT_EQ(SessionState(ann.token), "ok");
    // The body is form-encoded: "+" stands for a space, %26 for "&" and %C3%A9 for "é", which
    // gives the password "new horse&é" used below.
    EXPECT_EQ(Http(Here(), "POST", link, "password=new+horse%26%C3%A9").status, 200);
    EXPECT_EQ(Http(Here(), "POST", link, "password=once+more").status, 404);

    EXPECT_EQ(phone.Events(), kSessionEnded);
    EXPECT_EQ(SessionState(ann.token), "unauthenticated");
    EXPECT_EQ(Outcome(Post(There(), "accounts/sign-in", ann.Credentials())), "wrong_credentials");
    ann.password = "new horse&é";
    EXPECT_EQ(Outcome(Post(There(), "accounts/sign-in", ann.Credentials())), "ok");
}

TEST_P(ServerAccounts, SocialIdentitiesSignInAndLinkToOneAccountEach) {
    Json cat = Credential("facebook", "Cat"), dan = Credential("facebook", "Dan");
    Json first = Post(There(), "accounts/social", cat);
    // A fresh credential for the same sandbox name leads back to the same account, so the account
    // hangs on the identity and not on one credential.
    Json again = Post(Here(), "accounts/social", Credential("facebook", "Cat"));
    EXPECT_EQ(first["isNew"], true);
    EXPECT_EQ(again["isNew"], false);
    EXPECT_EQ(again["account"], first["account"]);
    EXPECT_EQ(first["account"]["name"], "Cat");
    EXPECT_EQ(Post(There(), "sandbox/friends", cat)["friends"],
              Json({{{"id", dan["userId"]}, {"name", "Dan"}}}));

    Json guest = Post(Here(), "accounts/anonymous");
    EXPECT_EQ(guest["account"]["anonymous"], true);
    // Cat already belongs to the first account and cannot be linked to a second. Dan has signed in
    // to the sandbox but has no account yet, so the guest may take him, and from then on he signs
    // in to the guest's account.
    EXPECT_EQ(Outcome(Post(Here(), "accounts/link", cat, guest["token"])), "already_exists");
    EXPECT_EQ(
        Post(Here(), "accounts/link", dan, guest["token"])["account"]["providers"]["facebook"],
        dan["userId"]);
    EXPECT_EQ(Post(There(), "accounts/social", dan)["account"]["id"], guest["account"]["id"]);

    // The same name at another provider is another identity, hence a new account.
    const Json apple = Credential("apple", "Cat", "nonce");
    EXPECT_EQ(Post(There(), "accounts/social", apple)["isNew"], true);
    // Spoils one field at a time on a fresh copy, so that a refusal can be put down to that field.
    for (const char* key : {"nonce", "accessToken", "provider"}) {
        Json forged = apple;
        forged[key] = "facebook";
        EXPECT_EQ(Outcome(Post(There(), "accounts/social", forged)), "wrong_credentials") << key;
    }
}

// GoogleTest runs a TEST_P just for the parameters its suite is instantiated with, so the tests
// above depend on this line.
ON_BOTH_SETUPS(ServerAccounts);

}  // namespace
}  // namespace orvane::test::wire
