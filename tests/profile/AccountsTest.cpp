#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/AccountSteps.h"
#include "tests/support/Device.h"
#include "tests/support/FaultyLink.h"
#include "tests/support/Match.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WireClient.h"

namespace orvane::test {
namespace {

/// A phone at its menu, on a real server whose documents the test can see.
class CloudAccounts : public testing::Test {
protected:
    void SetUp() override { phone.ReachMenu(); }

    /// A document call as Ann, behind her devices' backs.
    wire::Json CallAsAnn(const std::string& collection, const std::string& kind = "",
                         const wire::Json& value = {}) {
        const wire::Json session =
            wire::Post(server.Url(), "accounts/sign-in",
                       {{"email", EmailOf("Ann")}, {"password", kTestPassword}});
        wire::Socket socket(server.Url());
        socket.Call("auth", {{"token", session.at("token")}});
        const std::string path = collection + '/' + session.at("account").value("id", "");
        if (kind == "get") return socket.Call("doc.get", {{"path", path}});
        if (kind.empty()) return socket.Call("doc.get", {{"path", path}}).at("data");
        const wire::Json write{{"path", path}, {kind, value}};
        return socket.Call("doc.commit", {{"writes", wire::Json::array({write})}});
    }
    int CloudCash() { return std::stoi(CallAsAnn("users").at("GCR").value("M", "")); }
    int64_t CloudVersion() { return CallAsAnn("users", "get").at("version"); }
    /// What playing on another device leaves in the cloud.
    void PlayElsewhere(int cash) {
        CallAsAnn("devices", "set", {{"D", "another device"}});
        CallAsAnn("users", "merge", {{"GCR", {{"M", std::to_string(cash)}}}});
    }

    /// Puts the app aside for a moment, which is when it uploads.
    static void PutAside(Device& device) {
        device.Do({{"do", "pause"}});
        device.Do({{"do", "resume"}});
        device.Advance(0.2);
    }
    void RegisterAnnWith(int cash) {
        Register(phone, "Ann");
        phone.SetWallet(cash, 100);
        PutAside(phone);
    }
    void RestartServer() {
        server.Restart();
        phone.Advance(6);
    }
    /// Follows the newest mail's link to choose a password, which ends the account's sessions.
    void ResetPasswordTo(const std::string& password) {
        const std::string mail = server.Outbox().at(0);
        const size_t start = mail.find("/reset-password");
        const std::string link = mail.substr(start, mail.find('\r', start) - start);
        ASSERT_EQ(wire::Http(server.Url(), "POST", link, "password=" + password).status, 200);
    }

    ServerProcess server;
    Device phone{{.server = server.Url()}};
};

TEST_F(CloudAccounts, ASecondDeviceTakesTheAccountAndItsProgressOver) {
    RegisterAnnWith(7777);
    phone.Advance(2);
    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();

    SubmitLogin(tablet, "Ann");
    tablet.WaitForText("DIFFERENT DEVICE LINKED!");
    PutAside(tablet);
    // "No" signs out and drops this device's copy: Escape leaves that to a tap.
    tablet.Key("Escape");
    tablet.Advance(0.6);
    EXPECT_TRUE(tablet.Shows("DIFFERENT DEVICE LINKED!"));
    tablet.Press("No");
    CloseAllScreens(tablet);
    EXPECT_EQ(CloudCash(), 7777);

    TakeOver(tablet, "Ann");
    EXPECT_EQ(tablet.Cash(), 7777);
    EXPECT_TRUE(tablet.Shows("Ann"));
    phone.WaitForText("LOGGED OUT!");
    EXPECT_EQ(phone.Cash(), 1000);
    EXPECT_TRUE(phone.Shows("Guest"));

    tablet.SetWallet(8888, 100);
    tablet.Quit();
    phone.Quit();
    EXPECT_EQ(CloudCash(), 8888);
}

TEST_F(CloudAccounts, ADeviceThatEarnedNothingTakesTheOthersWinWithoutAsking) {
    Register(phone, "Ann");
    phone.Quit();
    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();
    TakeOver(tablet, "Ann");
    StartMatch(tablet);
    WinMatch(tablet);
    LeaveResults(tablet);
    const int won = tablet.Cash();
    ASSERT_GT(won, 1000);
    tablet.Quit();

    phone.Restart();
    phone.WaitForText("DIFFERENT DEVICE LINKED!");
    phone.Press("Yes");
    phone.WaitUntil([&] { return phone.Cash() == won || phone.Shows("WHICH PROGRESS?"); });
    phone.Advance(3);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    EXPECT_EQ(phone.Cash(), won);
    phone.Quit();
    EXPECT_EQ(CloudCash(), won);
}

TEST_F(CloudAccounts, AWinIsInTheCloudOnceItsResultsAreUp) {
    RegisterAnnWith(5000);
    StartMatch(phone);
    WinMatch(phone);
    const int won = phone.Cash();
    ASSERT_GT(won, 5000);
    phone.Kill();
    EXPECT_EQ(CloudCash(), won);
}

TEST_F(CloudAccounts, ATakeoverWhileTheDataHereIsAnotherAccountsIsAnnounced) {
    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();
    Register(tablet, "Ann");
    tablet.Quit();
    // As an earlier account leaves it whose session ended by itself.
    phone.SetWallet(4321, 100);
    phone.Prepare(Json::object(), {{"UserId", "an earlier account"}});

    SubmitLogin(phone, "Ann");
    phone.WaitForText("DIFFERENT DEVICE LINKED!");
    phone.Press("Yes");
    phone.WaitForText("ANOTHER ACCOUNT");
    phone.Advance(3);
    PlayElsewhere(9000);
    phone.WaitForText("LOGGED OUT!");
    EXPECT_FALSE(phone.Shows("ANOTHER ACCOUNT"));
    EXPECT_EQ(phone.Cash(), 4321);
}

TEST_F(CloudAccounts, WhatWasEarnedOfflineIsKeptAndSentAfterARestart) {
    RegisterAnnWith(5000);
    server.Kill();
    phone.Restart();
    phone.ReachMenu();
    // A file that lags behind the wallet, as a version that saved only at scene changes left it.
    phone.Prepare({{"GCR", {{"M", 6000}}}}, {{"Cash", 5000}});
    phone.Press("Profile");
    phone.Press("Signout");
    EXPECT_TRUE(phone.Shows("NO INTERNET CONNECTION!"));
    phone.Quit();

    server.Restart();
    // The cloud copy changed too, so the player chooses, once.
    CallAsAnn("users", "merge", {{"PAF", {{"S", "elsewhere"}}}});
    phone.Restart();
    phone.WaitForText("WHICH PROGRESS?");
    phone.Press("No");
    PutAside(phone);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    phone.Quit();
    EXPECT_EQ(CloudCash(), 6000);
}

TEST_F(CloudAccounts, UnsentProgressIsNotReplacedWithoutAsking) {
    RegisterAnnWith(5000);
    for (const auto& [answer, kept] : {std::pair{"No", 6000}, std::pair{"Yes", 9000}}) {
        phone.SetWallet(phone.Cash() + 1000, 100);
        phone.Kill();
        PlayElsewhere(9000);
        phone.Restart();
        phone.WaitForText("DIFFERENT DEVICE LINKED!");
        phone.Press("Yes");
        phone.WaitForText("WHICH PROGRESS?");

        // Neither a pause nor a crash decides the question.
        PutAside(phone);
        phone.Kill();
        phone.Restart();
        phone.WaitForScreen("MainMenuUI");
        phone.WaitForText("WHICH PROGRESS?");
        EXPECT_EQ(CloudCash(), 9000);

        phone.Press(answer);
        PutAside(phone);
        EXPECT_EQ(phone.Cash(), kept);
        EXPECT_EQ(CloudCash(), kept);
    }
}

TEST_F(CloudAccounts, AMailedLinkResetsThePasswordAndAnotherAccountsDataIsAskedAbout) {
    RegisterAnnWith(5000);
    phone.Press("Profile");
    phone.Press("Signout");
    phone.WaitForText("SIGNED OUT!");
    EXPECT_EQ(phone.Cash(), 1000);
    phone.Press("Yes");
    CloseAllScreens(phone);
    Register(phone, "Bo");

    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();
    SubmitLogin(tablet, "Bo", "forgotten");
    tablet.WaitForText("LOGIN FAILED!");
    tablet.Press("Yes");
    tablet.Press("ForgotPassword");
    tablet.WaitForText("EMAIL SENT!");
    ResetPasswordTo("brandnew");

    // Bo's session has ended; what Bo earns now is nowhere but on the phone.
    phone.Advance(0.5);
    phone.SetWallet(333, 100);
    PutAside(phone);
    SubmitLogin(phone, "Ann");
    phone.WaitForText("ANOTHER ACCOUNT");
    phone.Press("No");
    CloseAllScreens(phone);
    EXPECT_EQ(phone.Cash(), 333);
    EXPECT_EQ(CloudCash(), 5000);

    SubmitLogin(phone, "Bo", "brandnew");
    phone.WaitForText("LOGGED IN!");
    phone.Press("Yes");
    PutAside(phone);
    tablet.Press("Yes");
    SubmitLogin(tablet, "Bo", "brandnew");
    tablet.WaitForText("DIFFERENT DEVICE LINKED!");
    tablet.Press("Yes");
    tablet.WaitUntil([&] { return tablet.Cash() == 333; });
}

TEST_F(CloudAccounts, ACloudCopyWithoutALockIsKept) {
    RegisterAnnWith(5000);
    phone.Quit();
    CallAsAnn("devices", "delete", true);
    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();
    SubmitLogin(tablet, "Ann");
    tablet.WaitUntil([&] { return tablet.Cash() == 5000; });
    tablet.Quit();
    EXPECT_EQ(CloudCash(), 5000);
}

TEST_F(CloudAccounts, OnlyADeletionThatHappenedWipesTheDevice) {
    RegisterAnnWith(5000);
    phone.Press("Profile");
    phone.Press("Delete");
    server.Kill();
    phone.Press("Yes");
    phone.WaitForText("DELETION FAILED!");
    phone.Press("Yes");
    RestartServer();
    phone.SetWallet(6000, 100);
    PutAside(phone);
    EXPECT_EQ(CloudCash(), 6000);

    phone.Press("Delete");
    phone.Press("Yes");
    phone.WaitForText("ACCOUNT DELETED!");
    EXPECT_EQ(phone.Cash(), 1000);
    phone.Press("Yes");
    CloseAllScreens(phone);
    SubmitLogin(phone, "Ann");
    phone.WaitForText("LOGIN FAILED!");
}

TEST_F(CloudAccounts, FacebookLinksOnlyWhenItsLoginIsCompletedAndFree) {
    Device tablet({.server = server.Url(), .seed = 2});
    tablet.ReachMenu();
    EXPECT_THAT(RegisterWithFacebook(tablet, "Cy"), testing::SizeIs(16));
    EXPECT_EQ(tablet.Save()["PRF"]["N"], "Cy");

    Register(phone, "Ann");
    const Json before = phone.Save()["PRF"];
    phone.Press("Profile");
    const auto link = [&](const std::string& name, const std::string& answer) {
        phone.Press("FBLink");
        phone.Type("SandboxName", name);
        phone.Press(name.empty() ? "Close" : "SandboxContinue");
        phone.WaitForText(answer);
        phone.Press("Yes");
    };
    link("", "Facebook login was not successful.");
    link("Cy", "already registered or linked with another account");
    EXPECT_EQ(phone.Save()["PRF"], before);

    link("Annabel", "FACEBOOK LINKED!");
    EXPECT_FALSE(phone.CanTap("FBLink"));
    phone.Press("Profile");
    phone.Press("Avatar", 0);
    const Json linked = phone.Save()["PRF"];
    EXPECT_EQ(linked["N"], "Ann");
    EXPECT_EQ(linked["A"].dump(), R"({"I":"-1","T":"0"})");
    phone.Press("Close");
    phone.Press("UserId");
    EXPECT_TRUE(phone.Shows("my user id for @orvane - " + linked.value("F", "")));
}

/// A request and its answer take a frame, so each frame is a step at which the server can die.
class CloudOutage : public CloudAccounts, public testing::WithParamInterface<int> {
protected:
    void KillServerAtTheStep() {
        phone.Advance(GetParam() / 60.0);
        server.Kill();
        phone.Advance(0.2);
    }

    /// Does what a player would until the account's progress is on the phone.
    void InsistOnLoggingIn(int cash) {
        phone.WaitUntil([&] {
            const bool failed = phone.Shows("LOGIN FAILED!");
            if (phone.CanTap("Yes")) phone.Press("Yes");
            if (failed) SubmitLogin(phone, "Ann");
            return phone.Cash() == cash;
        });
    }
};

TEST_P(CloudOutage, LosesNothingDuringUploadSignOutSignInOrTakeOver) {
    RegisterAnnWith(2000);
    phone.SetWallet(3000, 100);
    phone.Do({{"do", "pause"}});
    KillServerAtTheStep();
    RestartServer();
    PutAside(phone);
    EXPECT_EQ(CloudCash(), 3000);

    phone.SetWallet(4000, 100);
    phone.Press("Profile");
    phone.Tap("Signout");
    KillServerAtTheStep();
    RestartServer();
    if (phone.Shows("SIGN OUT FAILED!")) {
        EXPECT_EQ(phone.Cash(), 4000);
        phone.Press("Yes");
        phone.Press("Signout");
    }
    phone.WaitForText("SIGNED OUT!");
    phone.Press("Yes");
    CloseAllScreens(phone);
    EXPECT_EQ(CloudCash(), 4000);

    SubmitLogin(phone, "Ann");
    KillServerAtTheStep();
    PutAside(phone);
    RestartServer();
    InsistOnLoggingIn(4000);

    // The phone's own data is now outdated, and must never reach the cloud.
    phone.Quit();
    PlayElsewhere(5000);
    phone.Restart();
    phone.WaitForText("DIFFERENT DEVICE LINKED!");
    phone.WaitForControl("Yes");
    phone.Tap("Yes");
    phone.Advance(0.5 - 1 / 60.0);
    KillServerAtTheStep();
    phone.Quit();
    server.Restart();
    phone.Restart();
    InsistOnLoggingIn(5000);
    phone.Quit();
    EXPECT_EQ(CloudCash(), 5000);
}

INSTANTIATE_TEST_SUITE_P(Frames, CloudOutage, testing::Range(0, 4));

/// Progress goes up by itself, soon after it is made and after the server is back; no change, no
/// write.
TEST_F(CloudAccounts, ProgressReachesTheCloudWithinSecondsAndAsSoonAsTheServerIsBack) {
    Register(phone, "Ann");
    phone.SetWallet(4200, 100);
    phone.Advance(3);
    EXPECT_EQ(CloudCash(), 4200) << "a change in the menu waited";
    const int64_t version = CloudVersion();
    phone.Advance(30);
    EXPECT_EQ(CloudVersion(), version) << "unchanged data was sent";

    server.Kill();
    StartMatch(phone);
    WinMatch(phone);
    LeaveResults(phone);
    const int won = phone.Cash();
    ASSERT_GT(won, 4200);
    RestartServer();
    EXPECT_EQ(CloudCash(), won) << "the win waited for the next match, pause or quit";

    Device tablet({.server = server.Url(), .seed = 3});
    tablet.ReachMenu();
    TakeOver(tablet, "Ann");
    EXPECT_EQ(tablet.Cash(), won);
    phone.WaitForText("LOGGED OUT!");
}

/// Of the progress made here since the last upload, the other device knew nothing, and the cloud
/// copy holds nothing new: this device's progress goes up without a question.
TEST_F(CloudAccounts, ADeviceWhoseCopyNobodyChangedSendsItsProgressWithoutAsking) {
    RegisterAnnWith(5000);
    // Killed before its upload, in the very step of the purchase.
    phone.SetWallet(6100, 90);
    phone.Kill();
    Device tablet({.server = server.Url(), .seed = 4});
    tablet.ReachMenu();
    TakeOver(tablet, "Ann");
    EXPECT_EQ(tablet.Cash(), 5000);
    tablet.Quit();

    phone.Restart();
    phone.WaitForText("DIFFERENT DEVICE LINKED!");
    phone.Press("Yes");
    phone.Advance(4);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    EXPECT_EQ(phone.Cash(), 6100);
    EXPECT_EQ(CloudCash(), 6100);
}

TEST_F(CloudAccounts, AnUploadThatTheCloudHasMovedOnFromWaitsForTheAnswer) {
    RegisterAnnWith(5000);
    // As another device leaves it that took the account for a moment.
    CallAsAnn("users", "merge", {{"GCR", {{"M", "9000"}}}});
    phone.SetWallet(6000, 100);
    phone.WaitForText("WHICH PROGRESS?");
    EXPECT_EQ(CloudCash(), 9000);
    phone.Press("No");
    phone.Advance(3);
    EXPECT_EQ(CloudCash(), 6000);
}

/// Killed after the server took its write and before the answer was noted, then changed again.
TEST_F(CloudAccounts, AWriteWhoseAnswerWasLostIsKnownAsThisDevicesOwn) {
    RegisterAnnWith(5000);
    phone.Kill();
    CallAsAnn("users", "merge", {{"GCR", {{"M", "6000"}}}});
    phone.Restart();
    phone.Prepare({{"GCR", {{"M", 6500}}}},
                  {{"SendingData", R"({"GCR":{"C":"100","M":"6000","R":"0"}})"}});
    phone.ReachMenu();
    phone.Advance(3);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    EXPECT_EQ(phone.Cash(), 6500);
    EXPECT_EQ(CloudCash(), 6500);
}

/// What follows a write of the progress that the server carried out, but whose answer was lost.
enum class Aftermath { MoreProgress, ARestart, TheServerRestarting, AChangeElsewhere };

std::string NameOf(Aftermath aftermath) {
    constexpr std::array kNames{"MoreProgress", "ARestart", "TheServerRestarting",
                                "AChangeElsewhere"};
    return kNames[static_cast<int>(aftermath)];
}

/// The phone reaches the server through a link that can lose an answer and cut the line.
class LostAnswer : public CloudAccounts, public testing::WithParamInterface<Aftermath> {
protected:
    void SetUp() override {
        phone.options.server = link.Url();
        phone.Restart();
        CloudAccounts::SetUp();
    }

    FaultyLink link{server.Url()};
};

TEST_P(LostAnswer, OnlyAChangeElsewhereAsksWhichProgress) {
    RegisterAnnWith(5000);
    link.LoseAnswerTo("doc.commit", "\"users/");
    phone.SetWallet(6000, 100);
    phone.Advance(2);
    ASSERT_EQ(CloudCash(), 6000) << "the write did not reach the server";
    // More progress while the line is down: a purchase, say.
    phone.SetWallet(6580, 100);
    phone.Advance(2);
    switch (GetParam()) {
        case Aftermath::MoreProgress:
            break;
        case Aftermath::ARestart:
            phone.Kill();
            phone.Restart();
            phone.Advance(2);
            break;
        case Aftermath::TheServerRestarting:
            server.Restart();
            break;
        case Aftermath::AChangeElsewhere:
            CallAsAnn("users", "merge", {{"PAF", {{"S", "elsewhere"}}}});
            break;
    }
    link.Mend();

    const bool isChangedElsewhere = GetParam() == Aftermath::AChangeElsewhere;
    phone.WaitUntil([&] { return phone.Shows("WHICH PROGRESS?") || CloudCash() == 6580; });
    phone.Advance(2);
    EXPECT_EQ(phone.Shows("WHICH PROGRESS?"), isChangedElsewhere);
    if (isChangedElsewhere) return;
    EXPECT_EQ(phone.Cash(), 6580);
    EXPECT_EQ(CloudCash(), 6580);
}

INSTANTIATE_TEST_SUITE_P(Then, LostAnswer,
                         testing::Values(Aftermath::MoreProgress, Aftermath::ARestart,
                                         Aftermath::TheServerRestarting,
                                         Aftermath::AChangeElsewhere),
                         [](const testing::TestParamInfo<Aftermath>& aftermath) {
                             return NameOf(aftermath.param);
                         });

/// Daily tasks and boards change by themselves, here and on the other device, and are no
/// progress: a copy that differs only in them is no reason to ask.
TEST_F(CloudAccounts, SectionsThatChangeByThemselvesAreNoProgressFromElsewhere) {
    RegisterAnnWith(5000);
    Json board = phone.Save().at("LDR");
    board["GD"]["W"] = "4";
    wire::Json elsewhere = wire::Json::parse(R"({"DTS": {"D": ["0a:9:0", "1a:1:0"], "J": "0"}})");
    elsewhere["LDR"] = wire::Json::parse(board.dump());
    CallAsAnn("users", "merge", elsewhere);
    board["GD"]["W"] = "2";
    phone.Prepare(
        {{"DTS", Json::parse(R"({"D": ["0b:3:0", "1b:1:0"], "J": "0"})")}, {"LDR", board}});
    phone.Advance(4);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    EXPECT_EQ(CallAsAnn("users").at("DTS"), phone.Save().at("DTS"));
}

/// A disk that has no room keeps the device from noting what it uploaded, but not from uploading.
class FullDiskAccounts : public CloudAccounts {
protected:
    void FillDisk() {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ASSERT_EQ(::prlimit(phone.Running().Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    void SetUp() override {
        // So that a write past the limit fails, as on a full disk, instead of ending the process.
        ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
        phone.Restart();
        CloudAccounts::SetUp();
    }
};

TEST_F(FullDiskAccounts, AnUploadThatTheFileDoesNotRecordIsNeitherOverwrittenNorAskedAbout) {
    RegisterAnnWith(1000);
    FillDisk();
    StartMatch(phone);
    WinMatch(phone);
    phone.WaitForText("PROGRESS NOT SAVED!");
    phone.Press("Yes");
    LeaveResults(phone);
    const int won = phone.Cash();
    ASSERT_GT(won, 1000);
    phone.Advance(2);
    ASSERT_EQ(CloudCash(), won);

    phone.Kill();
    phone.Restart();
    phone.WaitUntil([&] { return phone.Cash() == won; });
    phone.SetWallet(won - 500, 100);
    phone.Advance(3);
    EXPECT_FALSE(phone.Shows("WHICH PROGRESS?"));
    EXPECT_EQ(CloudCash(), won - 500);
}

}  // namespace
}  // namespace orvane::test
