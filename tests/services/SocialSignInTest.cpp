/*
 * Runs the Facebook and Apple logins against the sandbox's sign-in sheet and hands what they yield
 * to the cloud accounts, then checks the cache of profile pictures. A test starts a login, which
 * returns a pending task, operates the sheet, and then awaits the task. The picture tests sign in
 * first and tell a kept picture from a download by whether the callback runs within the call.
 */
#include "foundation/backend/ServerHandler.h"
#include "foundation/social/FacebookProfilePictureHandler.h"
#include "platform/device/Network.h"
#include "platform/device/Pictures.h"
#include "platform/device/social/SocialNetwork.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

// Makes the two login routines public, so that the fixture can start them without the screens that
// normally would.
class CredentialSource : public ServerHandler {
public:
    using ServerHandler::AppleLogin;
    using ServerHandler::FacebookLogin;
};

class SocialSignIn : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        source_ = AddComponent<CredentialSource>(Stage::Persistent());
    }

    // Returns while the routine is still running, so the caller can fill in the sheet. The
    // callback holds its own copy of the promise, because the local one is gone by the time the
    // answer comes.
    Task<QString> Facebook() {
        const Promise<QString> id;
        source_->StartRoutine(source_->FacebookLogin([id](auto given) { id.Resolve(given); }));
        return id.GetTask();
    }
    Task<Credential> Apple() {
        const Promise<Credential> credential;
        source_->StartRoutine(source_->AppleLogin([credential](auto token, auto nonce) {
            credential.Resolve(Credential::Apple(token, nonce));
        }));
        return credential.GetTask();
    }
    // The login is already under way when this is called, since its task is an argument. The
    // newline after the name is Return, which submits the sheet.
    template <class T>
    T Answer(const Task<T>& login, const std::string& name) {
        WaitForControl("SandboxName");
        Type("SandboxName", name + '\n');
        return Await(login);
    }

    CredentialSource* source_ = nullptr;
};

TEST_F(SocialSignIn, AFacebookLoginGivesAnAccountAndFriends) {
    const QString bob = Answer(Facebook(), "Bob");
    // Without this the next login would end at once, as the third one below does, and Ann could
    // not be entered.
    SocialNetwork::LogOut();
    const QString ann = Answer(Facebook(), "Ann");
    EXPECT_EQ(Facebook().Result(), "");

    Accounts& accounts = TheCloud().accounts;
    RegisterAccount();
    EXPECT_TRUE(Await(accounts.Link(Credential::Facebook(SocialNetwork::AccessToken()))).Ok());
    EXPECT_TRUE(accounts.Owns(ann));
    EXPECT_FALSE(accounts.Owns(bob));
    EXPECT_EQ(Await(SocialNetwork::Get(ann + "/friends"))["data"][0]["id"], bob.toStdString());
}

TEST_F(SocialSignIn, AnAppleTokenHoldsOnlyWithItsNonce) {
    const Credential credential = Answer(Apple(), "Ann");
    Accounts& accounts = TheCloud().accounts;
    // The wrong nonce is tried first, so the success that follows also shows that a refused
    // attempt does not use up the token.
    EXPECT_FALSE(Await(accounts.SignIn(Credential::Apple(credential.token, "other"))).Ok());
    EXPECT_TRUE(Await(accounts.SignIn(credential)).Ok());
}

TEST_F(SocialSignIn, EndsEmptyWhenCancelledOrWithoutASandbox) {
    const auto cancelled = Apple();
    Press("Close");
    EXPECT_EQ(Await(cancelled).nonce, "");

    const ServerProcess withoutSandbox({.sandboxIdentity = false});
    Network::SetServer(QString::fromStdString(withoutSandbox.Url()));
    EXPECT_EQ(Await(Facebook()), "");
    EXPECT_FALSE(SocialNetwork::IsLoggedIn());
}

TEST_F(SocialSignIn, APictureIsDownloadedOnceAndAFailureIsTriedAgain) {
    const QString ann = Answer(Facebook(), "Ann");
    auto* handler = AddComponent<FacebookProfilePictureHandler>(Stage::Persistent());
    const auto never = [](auto...) { ADD_FAILURE(); };
    // An id with a path in it must not reach Ann's picture, even though it would resolve to her
    // id.
    handler->LoadFBPicture("x/../" + ann, never);
    server_.Kill();
    handler->LoadFBPicture(ann, never);
    Advance(0.1);
    server_.Restart();
    handler->LoadFBPicture(ann, {});
    Advance(0.1);

    QUrl picture;
    // No time is advanced after this call, so the picture has to come from what the previous load
    // kept.
    handler->LoadFBPicture(ann, [&](auto, const QUrl& source) { picture = source; });
    QQuickItem* shown = Create("Image { source: '" + pictures::Round(picture).toString() + "' }");
    EXPECT_EQ(shown->implicitWidth(), 128);
}

TEST_F(SocialSignIn, PicturesAreKeptWithinTheirSizeTheLastUsedFirst) {
    Answer(Facebook(), "Ann");
    auto* handler = AddComponent<FacebookProfilePictureHandler>(Stage::Persistent());
    // Each of the sandbox's pictures is 128 by 128, as large as a card draws one.
    constexpr qsizetype kPictureBytes = 128 * 128 * 4;
    // A picture takes 65536 bytes, so the 16 MiB allowed below would hold 256 of them.
    const qsizetype kept = FacebookProfilePictureHandler::kKeptBytes / kPictureBytes;
    ASSERT_LE(FacebookProfilePictureHandler::kKeptBytes, 16 << 20) << "a few screens of cards";
    const auto known = [&](const QString& id) {
        bool called = false;
        handler->LoadFBPicture(id, [&](auto...) { called = true; });
        return called;
    };
    for (int i = 0; i < 2 * kept; ++i) {
        handler->LoadFBPicture("stranger" + QString::number(i), {});
        Advance(0.05);
        // Asking for the first picture every 16 loads keeps it recently used, while its neighbour,
        // loaded once, grows old and must go.
        if (i % 16 == 0) {
            EXPECT_TRUE(known("stranger0")) << i;
        }
    }
    EXPECT_TRUE(known("stranger" + QString::number(2 * kept - 1)));
    EXPECT_TRUE(known("stranger0")) << "used since";
    EXPECT_FALSE(known("stranger1")) << "forgotten for the newer ones";
}

}  // namespace
}  // namespace orvane::test
