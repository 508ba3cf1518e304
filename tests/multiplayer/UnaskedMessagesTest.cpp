// What strangers can make a device keep by writing to it unasked: its chat id is public.

#include <gmock/gmock.h>

#include <deque>

#include "tests/fixtures/Peer.h"
#include "tests/support/Match.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

long CountOf(const std::vector<std::string>& all, const std::string& one) {
    return std::ranges::count(all, one);
}

/// Ann, alone at her menu, with Fay, a friend of hers on a hand-made client.
class UnaskedMessages : public testing::Test {
protected:
    void SetUp() override {
        ann_.ReachMenu();
        ann_.Prepare({{"PRF", {{"N", "Ann"}}}}, {{"Friends", Wire::array({fay_.Id()}).dump()}});
        ann_.Restart();
        ann_.ReachMenu();
        annId_ = ChatIdOf(ann_);
        // Her own profile, which she gives whoever asks, is a sound one to send her. She hears
        // nothing until she is online.
        ann_.WaitUntil([&] {
            fay_.Tell(annId_, Envelope("Q", "D", nullptr));
            return !fay_.Heard("R", "D").is_null();
        });
        profile_ = fay_.Heard("R", "D");
    }

    Wire ProfileNamed(const std::string& name) {
        Wire profile = profile_;
        profile["N"] = name;
        return profile;
    }

    /// The names on the controls of that kind, such as the live chat's cards.
    std::vector<std::string> Named(const std::string& kind = "ChatWith:") {
        std::vector<std::string> names;
        for (const std::string& control : ann_.Look().controls) {
            if (control.starts_with(kind)) names.push_back(control.substr(kind.size()));
        }
        return names;
    }

    /// The lobby of a team match, where the player invites friends and whoever came by her link.
    void OpenTeamLobby() {
        for (const char* control : {"MultiPlayer", "Quick"}) ann_.Press(control);
        ChooseMatch(ann_, "Jokers", "Team2v2");
    }

    /// How often she asked this one for details so far.
    static size_t AsksOf(Peer& peer) { return peer.Senders("Q", "D").size(); }

    ServerProcess server_;
    Device ann_{{.server = server_.Url()}};
    Peer fay_{server_.Url(), "the-secret-of-fay"};
    std::string annId_;
    Wire profile_;
};

TEST_F(UnaskedMessages, AFloodOfStrangersNeitherFillsTheDeviceNorCrowdsOutAFriend) {
    fay_.Tell(annId_, Envelope("R", "D", ProfileNamed("Fay")));
    for (int i = 0; i < 60; ++i) {
        fay_.Tell(annId_, Envelope("R", "Z", {{"M", "note " + std::to_string(i)}}));
    }
    ann_.Advance(1);
    const double before = ann_.Running().ResidentMegabytes();

    // Each stranger sends a profile, an invitation and six of the longest messages that the
    // service carries, well within what the server lets one socket send.
    constexpr int kStrangers = 200;
    std::deque<Peer> strangers;
    Wire invitation = ProfileNamed("");
    invitation["T"] = "010";
    for (int i = 0; i < kStrangers; ++i) {
        const std::string name = "Stranger " + std::to_string(i);
        Peer& stranger = strangers.emplace_back(server_.Url(), "the-secret-of-a-" + name);
        invitation["N"] = name;
        stranger.Tell(annId_, Envelope("R", "D", ProfileNamed(name)));
        stranger.Tell(annId_, Envelope("Q", "I", invitation));
        for (int m = 0; m < 6; ++m) {
            stranger.Tell(annId_, Envelope("R", "Z", {{"M", std::string(60'000, 'a' + m)}}));
        }
        if (i % 4 == 3) ann_.Advance(1.0 / 60);
    }
    ann_.Advance(2);
    EXPECT_LT(ann_.Running().ResidentMegabytes() - before, 30);

    // Of the invitations, the newest is on show, and the one before it has been turned down.
    EXPECT_EQ(std::ranges::count(ann_.Look().screens, "FriendInvitationUI"), 1);
    EXPECT_TRUE(ann_.Shows("Stranger 199 has invited you"));
    EXPECT_EQ(strangers[198].Heard("R", "I"), Wire({{"A", "N"}}));
    ann_.Press("Reject");

    ann_.Press("Show");
    const std::vector<std::string> cards = Named();
    EXPECT_LE(cards.size(), 17u);
    EXPECT_THAT(cards, testing::IsSupersetOf({"Fay", "Stranger 199"}));
    EXPECT_THAT(cards, testing::Not(testing::Contains("Stranger 0")));
    ann_.Press("ChatWith:Stranger 199");
    const View chat = ann_.Look();
    EXPECT_EQ(CountOf(chat.texts, std::string(8000, 'f')), 1) << "cut as the input cuts";
    EXPECT_EQ(CountOf(chat.texts, std::string(8000, 'a')), 0) << "as much as lays out quickly";
    ann_.Press("Close");

    ann_.Press("Show");
    ann_.Press("ChatWith:Fay");
    const View notes = ann_.Look();
    EXPECT_EQ(CountOf(notes.texts, "note 59"), 1);
    EXPECT_EQ(CountOf(notes.texts, "note 10"), 1) << "the newest fifty";
    EXPECT_EQ(CountOf(notes.texts, "note 9"), 0);
    ann_.Press("Close");

    // The lobby's friend finder asks whoever the device counts as online for details.
    std::vector<size_t> asked;
    for (Peer& stranger : strangers) asked.push_back(AsksOf(stranger));
    OpenTeamLobby();
    ann_.Advance(1);
    long askedAgain = 0;
    for (int i = 0; i < kStrangers; ++i) askedAgain += AsksOf(strangers[i]) > asked[i];
    EXPECT_LE(askedAgain, 32) << "the newest strangers' details only";
    EXPECT_GT(AsksOf(strangers.back()), asked.back());
}

TEST_F(UnaskedMessages, StrangersWhoCallWhileThePlayerInvitesGetFewCardsAndFollows) {
    OpenTeamLobby();
    fay_.SetStatus(2);
    fay_.Tell(annId_, Envelope("R", "D", ProfileNamed("Fay")));
    std::deque<Peer> strangers;
    const auto call = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Visitor " + std::to_string(strangers.size());
            Peer& stranger = strangers.emplace_back(server_.Url(), "the-secret-of-a-" + name);
            // Online, so that a follow keeps the card.
            stranger.SetStatus(2);
            // Twice: the second comes when she may already follow the first.
            stranger.Tell(annId_, Envelope("R", "D", ProfileNamed(name)));
            ann_.Advance(1.0 / 60);
            stranger.Tell(annId_, Envelope("R", "D", ProfileNamed(name)));
            ann_.Advance(1.0 / 60);
        }
        ann_.Advance(1);
    };
    call(40);
    ann_.Press("Slot0");
    const std::vector<std::string> cards = Named("Friend:");
    EXPECT_LE(cards.size(), 9u);
    EXPECT_THAT(cards, testing::IsSupersetOf({"Fay", "Visitor 39"}));
    EXPECT_THAT(cards, testing::Not(testing::Contains("Visitor 0")));

    // The one she invites keeps a card however many come after, so that the answer counts.
    ann_.Press("Friend:Visitor 39");
    Peer& guest = strangers.back();
    const Wire invitation = guest.Heard("Q", "I");
    call(8);
    guest.Tell(annId_, Envelope("R", "I", {{"A", "A"}, {"T", invitation["T"]}}));
    ann_.Advance(1);
    EXPECT_FALSE(guest.Heard("R", "C").is_null());

    // She hears when those she follows come online again, and asks them who they are.
    std::vector<size_t> asked;
    for (Peer& stranger : strangers) {
        asked.push_back(AsksOf(stranger));
        stranger.SetStatus(0);
        stranger.SetStatus(2);
    }
    ann_.Advance(1);
    long followed = 0;
    for (size_t i = 0; i < strangers.size(); ++i) followed += AsksOf(strangers[i]) > asked[i];
    EXPECT_EQ(followed, 8);
    EXPECT_GT(AsksOf(strangers.back()), asked.back());
}

TEST_F(UnaskedMessages, ASilentStrangerIsAskedForDetailsOnceUntilTheAnswerIsOverdue) {
    Peer stranger(server_.Url(), "the-secret-of-a-silent-one");
    for (int i = 0; i < 20; ++i) {
        stranger.Tell(annId_, Envelope("R", "Z", {{"M", "hello " + std::to_string(i)}}));
    }
    ann_.Advance(1);
    EXPECT_EQ(AsksOf(stranger), 1u);
    ann_.Advance(5);
    stranger.Tell(annId_, Envelope("R", "Z", {{"M", "still here"}}));
    ann_.Advance(1);
    EXPECT_EQ(AsksOf(stranger), 2u);

    // Her asks at a time are bounded too, and an answer frees its place at once.
    std::deque<Peer> crowd;
    for (int i = 0; i < 30; ++i) {
        Peer& one = crowd.emplace_back(server_.Url(), "the-secret-of-crowd-" + std::to_string(i));
        one.Tell(annId_, Envelope("R", "Z", {{"M", "hi"}}));
    }
    ann_.Advance(1);
    size_t asks = 0;
    for (Peer& one : crowd) asks += AsksOf(one);
    EXPECT_EQ(asks, 15u) << "one place is the silent stranger's";

    stranger.Tell(annId_, Envelope("R", "D", ProfileNamed("Silent")));
    ann_.Advance(1);
    crowd.back().Tell(annId_, Envelope("R", "Z", {{"M", "hi again"}}));
    ann_.Advance(1);
    EXPECT_EQ(AsksOf(crowd.back()), 1u);
    ann_.Press("Show");
    EXPECT_THAT(Named(), testing::Contains("Silent"));
}

}  // namespace
}  // namespace orvane::test
