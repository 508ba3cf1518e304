// What a crowd of strangers costs a player when each sends every kind of message that a device
// handles, as fast as the server lets it: at the menu, in a search and at the table.

#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>

#include "multiplayer/Envelope.h"
#include "tests/fixtures/Peer.h"
#include "tests/support/Match.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

constexpr int kStrangers = 50;
/// The growth of a device's memory that a flood may cause, beside the same device without one.
constexpr double kMostMegabytes = 20;
/// What a frame may take in at most: of all messages, and of strangers', and what may wait.
constexpr int kMostInAFrame = 64, kMostFromStrangersInAFrame = 8, kMostStrangersWaiting = 64;

/// Seconds of flood in each phase; ORVANE_FLOOD_SECONDS asks for more.
double FloodSeconds() {
    const char* asked = std::getenv("ORVANE_FLOOD_SECONDS");
    return asked ? std::atof(asked) : 0.5;
}

/// Ann and Bob, each on a device, and Fay, Ann's friend on a hand-made client who follows her.
class Floods : public testing::Test {
protected:
    void SetUp() override {
        std::tie(annId_, profile_) = BefriendAtTheMenu(ann_, fay_, "Ann");
        fay_.Follow({annId_});
        for (int i = 0; i < kStrangers; ++i) {
            strangers_.emplace_back(server_.Url(), "the-secret-of-stranger-" + std::to_string(i));
        }
    }

    /// One map that every kind reads as its own: a profile, a room type and a room, a live
    /// message as long as the chat keeps, an answer to an invitation, a turn record.
    Wire DataOf(int stranger) const {
        Wire data = profile_;
        data["N"] = "Stranger " + std::to_string(stranger);
        data["T"] = "010";
        data["R"] = "room-of-stranger-" + std::to_string(stranger);
        data["M"] = std::string(8000, 'a' + stranger % 26);
        data["A"] = profile_["A"];
        data["c"] = "-1";
        data["I"] = "1";
        data["S"] = 7;
        data["p"] = Wire::array({"-2", "-1"});
        return data;
    }

    /// Every stranger sends each type of envelope of each kind that the device knows, in turns
    /// between frames of the devices, for that long.
    void FloodWhile(const std::string& phase, const std::vector<Driver*>& devices, double seconds) {
        heardBefore_ = fay_.StatusesOf(annId_).size();
        ann_.State();
        const auto step = [&] { AdvanceTogether(devices, 1.0 / 60); };
        for (double flooded = 0; flooded < seconds; flooded += 10.0 / 60) {
            for (int i = 0; i < kStrangers; ++i) {
                const Wire data = DataOf(i);
                for (const char* type : envelope::kTypes) {
                    for (const char* kind : envelope::kKinds) {
                        strangers_[i].Tell(annId_, Envelope(type, kind, data));
                    }
                }
                // And a message as long as the service carries.
                strangers_[i].Tell(annId_, Envelope("R", "Z", {{"M", std::string(60'000, 'z')}}));
                if (i % 5 == 4) step();
            }
            // A friend is answered all the while.
            fay_.Tell(annId_, Envelope("Q", "D", nullptr));
        }
        AdvanceTogether(devices, 1);
        // On this machine's clock, which no test may rely on: for the figures of the docs.
        RecordProperty("slowestFrame " + phase,
                       std::to_string(ann_.State()["slowestFrame"].get<double>()));
    }

    /// What the flood must not cost, whatever it was sent in. `megabytesWithout` is what the
    /// device would hold without the strangers.
    void ExpectBounded(double megabytesWithout) {
        const Json chat = ann_.State()["chat"];
        EXPECT_GT(chat["droppedFromStrangers"], 0) << "a flood";
        EXPECT_LE(chat["mostFromStrangers"], kMostFromStrangersInAFrame);
        EXPECT_LE(chat["mostHandedOn"], kMostInAFrame);
        EXPECT_LE(chat["mostStrangersWaiting"], kMostStrangersWaiting);
        const double megabytes = ann_.Running().ResidentMegabytes() - megabytesWithout;
        EXPECT_LT(megabytes, kMostMegabytes);
        RecordProperty("megabytes", std::to_string(megabytes));
        // Online to her friend throughout, who was answered each time.
        const Wire statuses = fay_.StatusesOf(annId_);
        EXPECT_THAT(std::vector(statuses.begin() + heardBefore_, statuses.end()),
                    testing::Not(testing::Contains(0)));
        EXPECT_GE(fay_.Senders("R", "D").size(), 1u);
        const size_t answers = Answers();
        fay_.Tell(annId_, Envelope("Q", "D", nullptr));
        ann_.Advance(0.2);
        EXPECT_EQ(Answers(), answers + 1);
    }

    /// How many details Fay has had from Ann.
    size_t Answers() {
        size_t count = 0;
        fay_.Heard("", "");
        for (const Wire& sender : fay_.Senders("R", "D")) count += sender == annId_;
        return count;
    }

    ServerProcess server_;
    Device ann_{{.server = server_.Url(), .seed = 10}};
    Peer fay_{server_.Url(), "the-secret-of-fay"};
    std::deque<Peer> strangers_;
    std::string annId_;
    Wire profile_;
    /// Of Ann's presence, as her friend heard it before the flood.
    size_t heardBefore_ = 0;
};

TEST_F(Floods, AtTheMenuCostsTheCardsOfTheNewestStrangers) {
    ann_.Advance(1);
    const double before = ann_.Running().ResidentMegabytes();
    FloodWhile("at the menu", {&ann_}, FloodSeconds());
    ExpectBounded(before);

    // Her conversation with her friend goes on as before.
    Wire fay = profile_;
    fay["N"] = "Fay";
    fay_.Tell(annId_, Envelope("R", "D", fay));
    fay_.Tell(annId_, Envelope("R", "Z", {{"M", "still there?"}}));
    ann_.Advance(1);
    ann_.Press("Show");
    std::vector<std::string> cards;
    for (const std::string& control : ann_.Look().controls) {
        if (control.starts_with("ChatWith:")) cards.push_back(control);
    }
    EXPECT_LE(cards.size(), 17u);
    EXPECT_THAT(cards, testing::Contains("ChatWith:Fay"));
    ann_.Press("ChatWith:Fay");
    EXPECT_TRUE(ann_.Shows("still there?"));
}

TEST_F(Floods, InASearchAndAtTheTableLeavesTheMatchAlone) {
    Device bob({.server = server_.Url(), .seed = 11});
    bob.ReachMenu();
    const std::vector<Driver*> both{&ann_, &bob};
    AdvanceTogether(both, 1.5);

    // Within the search's time, so that Bob still finds her.
    SearchQuickMatch(ann_);
    FloodWhile("in a search", {&ann_}, std::min(FloodSeconds(), 5.0));
    SearchQuickMatch(bob);
    WaitForDeal(both);
    EXPECT_TRUE(AgreeOnTable(both)) << "they met at one table";

    FloodWhile("at the table", both, FloodSeconds());
    // Bob is at the same table, without strangers.
    ExpectBounded(bob.Running().ResidentMegabytes());
    const Json pile = TableOf(ann_)["pile"];
    PlayUntil(both, [&] { return TableOf(ann_)["pile"] != pile && AgreeOnTable(both); });
    EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI")) << "a stranger's, over a match";
}

}  // namespace
}  // namespace orvane::test
