// What strangers cannot do to a player's connection, and how a device that loses it anyway comes
// back by itself.

#include <gmock/gmock.h>

#include <csignal>
#include <deque>

#include "tests/fixtures/Peer.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

constexpr char kOfflineNotice[] = "OFFLINE: TRYING TO RECONNECT...";

/// Strangers who each send `messages` of `bytes`, all while the player's device is held still, as a
/// phone busy with a long frame is, and reads nothing: the service's longest messages, and many
/// short ones.
struct Flood {
    int strangers, messages, bytes;
};
constexpr Flood kFloods[] = {{8, 12, 60'000}, {3, 400, 6'000}};

/// Floods the device's player and hands back the strangers, who hear what became of it.
std::deque<Peer> FloodOf(const std::string& url, Device& device) {
    const std::string victim = ChatIdOf(device);
    std::deque<Peer> strangers;
    const pid_t held = device.Running().Id();
    ::kill(held, SIGSTOP);
    const std::unique_ptr<const pid_t, void (*)(const pid_t*)> release(
        &held, [](const pid_t* process) { ::kill(*process, SIGCONT); });
    for (const Flood& flood : kFloods) {
        for (int i = 0; i < flood.strangers; ++i) {
            Peer& stranger = strangers.emplace_back(
                url, "flood " + std::to_string(strangers.size()) + std::to_string(flood.bytes));
            for (int m = 0; m < flood.messages; ++m) {
                const Wire note = {{"M", std::string(flood.bytes, char('a' + m % 26))}};
                stranger.Tell(victim, Envelope("R", "Z", note));
            }
        }
    }
    return strangers;
}

/// How many strangers were told that the victim, and nobody else, dropped their messages.
int ToldBusy(std::deque<Peer>& strangers, const std::string& victim) {
    int told = 0;
    for (Peer& stranger : strangers) {
        const Wire busy = stranger.BusyRecipients();
        EXPECT_THAT(busy, testing::AnyOf(Wire::array(), Wire({victim})));
        told += busy.size();
    }
    return told;
}

/// Ann at her menu, and Fay, who follows her presence.
class CutOff : public testing::Test {
protected:
    void SetUp() override {
        ann_.ReachMenu();
        annId_ = ChatIdOf(ann_);
        fay_.emplace(server_.Url(), "the-secret-of-fay");
        ASSERT_TRUE(AnswersFay());
        fay_->Follow({annId_});
    }

    /// Whether Ann answers Fay's ask for her details within `seconds`.
    bool AnswersFay(double seconds = 10) {
        const size_t before = fay_->Senders("R", "D").size();
        fay_->Tell(annId_, Envelope("Q", "D", nullptr));
        for (; seconds > 0; seconds -= 0.25) {
            ann_.Advance(0.25);
            if (fay_->Senders("R", "D").size() > before) return true;
        }
        return false;
    }

    bool IsSearching() {
        return std::ranges::count(ann_.Look().screens, "MultiplayerJoiningUI") > 0;
    }

    ServerProcess server_;
    Device ann_{{.server = server_.Url()}};
    std::optional<Peer> fay_;
    std::string annId_;
};

TEST_F(CutOff, AFloodOfStrangersAtTheMenuLeavesThePlayerOnlineForHerFriends) {
    std::deque<Peer> strangers = FloodOf(server_.Url(), ann_);
    ann_.Advance(2);
    EXPECT_GT(ToldBusy(strangers, annId_), 0) << "the flood filled what the server keeps for her";
    EXPECT_EQ(fay_->StatusesOf(annId_), Wire({2})) << "never offline";
    EXPECT_TRUE(AnswersFay(1));
    EXPECT_FALSE(ann_.Shows(kOfflineNotice));
}

TEST_F(CutOff, ADeviceCutOffAtTheMenuComesBackByItselfAndSaysSoOnlyWhileItIsOffline) {
    // A short break goes unsaid; a long one is told for as long as it lasts. After either, the
    // next try is at most 15 s away.
    for (const double seconds : {0.5, 50.0}) {
        server_.Kill();
        for (double offline = 0; offline < seconds; offline += 0.25) {
            ann_.Advance(0.25);
            ASSERT_EQ(ann_.Shows(kOfflineNotice), offline >= 3) << offline;
        }
        server_.Restart();
        fay_.emplace(server_.Url(), "the-secret-of-fay");
        fay_->Follow({annId_});
        ann_.WaitUntil([&] { return fay_->StatusesOf(annId_).back() == 2; }, 16);
        EXPECT_FALSE(ann_.Shows(kOfflineNotice));
        EXPECT_TRUE(AnswersFay(1));
        EXPECT_FALSE(IsSearching());
    }
}

TEST(CutOffAtTheTable, AFloodOfStrangersLeavesThePlayerAtHerMatch) {
    ServerProcess server;
    Party party(server.Url(), 2);
    party.StartQuickMatch();
    const std::string annId = ChatIdOf(party[0]);
    Peer watcher(server.Url(), "the-secret-of-a-watcher");
    watcher.Follow({annId});

    std::deque<Peer> strangers = FloodOf(server.Url(), party[0]);
    AdvanceTogether(party.All(), 5);
    EXPECT_GT(ToldBusy(strangers, annId), 0);
    EXPECT_EQ(watcher.StatusesOf(annId), Wire({2})) << "never offline";
    for (Driver* device : party.All()) EXPECT_FALSE(device->Shows("DISCONNECTED!"));
    EXPECT_TRUE(AgreeOnTable(party.All()));
}

}  // namespace
}  // namespace orvane::test
