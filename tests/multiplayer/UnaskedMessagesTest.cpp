// What strangers can make a device keep by writing to it unasked: its chat id is public.

#include <gmock/gmock.h>

#include <QString>
#include <deque>

#include "platform/cloud/ChatClient.h"
#include "tests/fixtures/Peer.h"
#include "tests/support/Match.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

long CountOf(const std::vector<std::string>& all, const std::string& one) {
    return std::ranges::count(all, one);
}

/// As a text field counts: in UTF-16 units.
qsizetype UnitsOf(const std::string& text) { return QString::fromStdString(text).size(); }

/// The visible texts that contain this.
std::vector<std::string> TextsWith(const View& view, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : view.texts) {
        if (text.find(part) != std::string::npos) found.push_back(text);
    }
    return found;
}

/// How many replies of that kind the peer has had so far.
size_t Replies(Peer& peer, const std::string& type, const std::string& kind) {
    return peer.Senders(type, kind).size();
}

/// Ann, alone at her menu, with Fay, a friend of hers on a hand-made client.
class UnaskedMessages : public testing::Test {
protected:
    void SetUp() override { std::tie(annId_, profile_) = BefriendAtTheMenu(ann_, fay_, "Ann"); }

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

    Wire InvitationFrom(const std::string& name) {
        Wire invitation = ProfileNamed(name);
        invitation["T"] = "010";
        return invitation;
    }

    /// A stranger sends their details under that name, and she opens the chat with them.
    void OpenChatWith(Peer& stranger, const std::string& name) {
        stranger.Tell(annId_, Envelope("R", "D", ProfileNamed(name)));
        ann_.Advance(1);
        ann_.Press("Show");
        ann_.Press("ChatWith:" + name);
    }

    /// Lets the device run a second, in which no frame may hand on more than the chat's budget.
    void AdvanceWithinBudget(const std::string& what) {
        ann_.Advance(1);
        const Json chat = ann_.State()["chat"];
        EXPECT_LE(chat["mostHandedOn"], ChatClient::kMessagesPerFrame) << what;
        EXPECT_LE(chat["mostFromStrangers"], ChatClient::kStrangerMessagesPerFrame) << what;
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
    // service carries, well within what the server lets one socket send, and all at the pace that
    // the device takes strangers' messages in: what it keeps is bounded all the same.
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
        ann_.Advance(2.0 / 60);
    }
    ann_.Advance(2);
    EXPECT_LT(ann_.Running().ResidentMegabytes() - before, 30);

    // Of the invitations, the first is on show, four wait behind it, and the next was turned down.
    EXPECT_EQ(std::ranges::count(ann_.Look().screens, "FriendInvitationUI"), 1);
    EXPECT_TRUE(ann_.Shows("Stranger 0 has invited you"));
    EXPECT_TRUE(strangers[4].Heard("R", "I").is_null());
    EXPECT_EQ(strangers[5].Heard("R", "I"), Wire({{"A", "N"}}));
    ann_.Press("Reject");
    // Those that wait run out as they would have on show.
    ann_.Advance(10);
    EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI"));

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
    EXPECT_EQ(followed, 9) << "the eight newest, and the guest";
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

TEST_F(UnaskedMessages, NamesAndMessagesAreCutToWhatTheGameLetsOneType) {
    // Emoji, which are two units each, and letters under stacks of combining marks, as much as one
    // message of the service carries.
    std::string flood;
    for (int i = 0; flood.size() < 60'000; ++i) flood += i % 2 ? "🦊" : "e\u0301\u0302\u0303";
    const QString sent = QString::fromStdString(flood);

    Peer stranger(server_.Url(), "the-secret-of-a-long-name");
    stranger.Tell(annId_, Envelope("Q", "I", InvitationFrom(flood)));
    AdvanceWithinBudget("with an invitation from a name of 60 KB");
    const std::vector<std::string> invited = TextsWith(ann_.Look(), " has invited you");
    ASSERT_EQ(invited.size(), 1u);
    const std::string name = invited[0].substr(0, invited[0].find(" has invited you"));
    EXPECT_LE(UnitsOf(name), 24);
    EXPECT_TRUE(sent.startsWith(QString::fromStdString(name))) << "cut, not mangled";
    ann_.Press("Reject");

    stranger.Tell(annId_, Envelope("R", "D", ProfileNamed(flood)));
    stranger.Tell(annId_, Envelope("R", "Z", {{"M", std::string(16'000, 'm')}}));
    AdvanceWithinBudget("with a card and a message");
    ann_.Press("Show");
    const std::vector<std::string> cards = Named();
    ASSERT_EQ(cards.size(), 1u);
    const std::string card = cards[0];
    EXPECT_LE(UnitsOf(card), 24);
    ann_.Press("ChatWith:" + card);
    EXPECT_EQ(CountOf(ann_.Look().texts, std::string(8000, 'm')), 1);
}

TEST_F(UnaskedMessages, TheOpenConversationKeepsWhatItsHistoryKeeps) {
    Peer stranger(server_.Url(), "the-secret-of-a-talker");
    OpenChatWith(stranger, "Talker");
    const auto bubbles = [&](const std::string& start) {
        long count = 0;
        for (const std::string& text : ann_.Look().texts) count += text.starts_with(start);
        return count;
    };
    for (int i = 0; i < 1000; ++i) {
        stranger.Tell(annId_, Envelope("R", "Z", {{"M", "line " + std::to_string(i)}}));
        if (i % 50 == 49) ann_.Advance(1.0 / 60);
    }
    AdvanceWithinBudget("with the window open to 1,000 messages");
    EXPECT_EQ(bubbles("line "), 50);
    EXPECT_TRUE(ann_.Shows("line 999"));
    EXPECT_TRUE(ann_.Shows("line 950"));
    EXPECT_FALSE(ann_.Shows("line 949"));

    const double before = ann_.Running().ResidentMegabytes();
    for (int i = 0; i < 600; ++i) {
        const std::string long_(8000, 'a' + i % 26);
        stranger.Tell(annId_, Envelope("R", "Z", {{"M", long_}}));
        if (i % 20 == 19) ann_.Advance(1.0 / 60);
    }
    AdvanceWithinBudget("with the window open to 600 messages of 8,000 characters");
    EXPECT_EQ(bubbles("line "), 0) << "as many characters as the history keeps";
    EXPECT_EQ(std::ranges::count_if(ann_.Look().texts,
                                    [](const std::string& text) { return text.size() == 8000; }),
              5);
    EXPECT_LT(ann_.Running().ResidentMegabytes() - before, 40);
}

TEST_F(UnaskedMessages, TheInvitationOnShowKeepsItsHostAndTheRestWaitOrAreTurnedDown) {
    Peer first(server_.Url(), "the-secret-of-the-first-host");
    first.Tell(annId_, Envelope("Q", "I", InvitationFrom("First")));
    ann_.Advance(1);
    ASSERT_TRUE(ann_.Shows("First has invited you"));

    constexpr int kHosts = 300;
    std::deque<Peer> hosts;
    for (int i = 0; i < kHosts; ++i) {
        Peer& host = hosts.emplace_back(server_.Url(), "the-secret-of-host-" + std::to_string(i));
        host.Tell(annId_, Envelope("Q", "I", InvitationFrom("Host " + std::to_string(i))));
        // And again, which changes nothing.
        host.Tell(annId_, Envelope("Q", "I", InvitationFrom("Host " + std::to_string(i))));
        if (i % 10 == 9) ann_.Advance(1.0 / 60);
    }
    first.Tell(annId_, Envelope("Q", "I", InvitationFrom("First again")));
    AdvanceWithinBudget("after 600 invitations from 300 hosts");
    EXPECT_EQ(std::ranges::count(ann_.Look().screens, "FriendInvitationUI"), 1);
    EXPECT_TRUE(ann_.Shows("First has invited you"));
    EXPECT_FALSE(ann_.Shows("First again"));

    // Four wait behind it; of the others, as many as may be answered at a time heard no, to each
    // of their invitations.
    size_t declined = 0;
    for (int i = 0; i < kHosts; ++i) {
        const size_t answers = Replies(hosts[i], "R", "I");
        EXPECT_LE(answers, i < 4 ? 0u : 2u) << "Host " << i;
        if (answers) {
            EXPECT_EQ(hosts[i].Heard("R", "I"), Wire({{"A", "N"}})) << "Host " << i;
        }
        declined += answers;
    }
    EXPECT_GE(Replies(hosts[4], "R", "I"), 1u);
    EXPECT_EQ(declined, 32u);
    // Strangers spend no answer that a friend would have.
    const size_t toFay = Replies(fay_, "R", "D");
    fay_.Tell(annId_, Envelope("Q", "D", nullptr));
    ann_.Advance(0.5);
    EXPECT_EQ(Replies(fay_, "R", "D"), toFay + 1);

    // A friend's waits all the same, behind the strangers' that came before it.
    fay_.Tell(annId_, Envelope("Q", "I", InvitationFrom("Fay")));
    ann_.Advance(0.5);
    EXPECT_TRUE(fay_.Heard("R", "I").is_null());
    EXPECT_TRUE(ann_.Shows("First has invited you"));

    ann_.Press("Accept");
    ann_.Advance(1);
    EXPECT_EQ(first.Heard("R", "I")["A"], "A");
    EXPECT_EQ(Replies(first, "R", "I"), 1u);
    EXPECT_EQ(Replies(hosts[0], "R", "I"), 0u) << "the tap went to the host on show";
    EXPECT_TRUE(ann_.Shows("Host 0 has invited you"));
    for (const char* next : {"Host 1", "Host 2", "Host 3", "Fay"}) {
        ann_.Press("Reject");
        ann_.Advance(0.5);
        EXPECT_TRUE(ann_.Shows(std::string(next) + " has invited you")) << next;
    }
    EXPECT_TRUE(fay_.Heard("R", "I").is_null());
}

TEST_F(UnaskedMessages, AnInvitationThatRanOutWhileItWaitedIsNeverShown) {
    Peer first(server_.Url(), "the-secret-of-the-first-host");
    Peer second(server_.Url(), "the-secret-of-the-second-host");
    first.Tell(annId_, Envelope("Q", "I", InvitationFrom("First")));
    second.Tell(annId_, Envelope("Q", "I", InvitationFrom("Second")));
    ann_.Advance(1);
    ASSERT_TRUE(ann_.Shows("First has invited you"));

    // The player lets the first run out, and the second's host, who invited her at the same
    // moment, has stopped waiting too.
    ann_.Advance(8.9);
    for (int frame = 0; frame < 60; ++frame) {
        ann_.Advance(1.0 / 60);
        ASSERT_FALSE(ann_.Shows("Second has invited you")) << frame;
    }
    EXPECT_EQ(first.Heard("R", "I"), Wire({{"A", "N"}}));
    EXPECT_EQ(second.Heard("R", "I"), Wire({{"A", "N"}}));
    EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI"));
}

TEST_F(UnaskedMessages, ABlockedPlayerAndAnAskerAreAnsweredSeldomAndUnseen) {
    Peer pest(server_.Url(), "the-secret-of-a-pest");
    OpenChatWith(pest, "Pest");
    ann_.Press("Block");
    ann_.Press("Close");
    const size_t askedBefore = Replies(pest, "R", "D");

    for (int second = 0; second < 30; ++second) {
        for (int i = 0; i < 20; ++i) {
            pest.Tell(annId_, Envelope("Q", "I", InvitationFrom("Pest")));
            pest.Tell(annId_, Envelope("Q", "D", nullptr));
        }
        ann_.Advance(1);
        EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI")) << second;
    }
    EXPECT_EQ(pest.Heard("R", "I"), Wire({{"A", "N"}}));
    // Eight answers of each kind every two seconds at most, of 600, however often it asks.
    EXPECT_LE(Replies(pest, "R", "I"), 128u);
    EXPECT_GE(Replies(pest, "R", "D") - askedBefore, 30u) << "but it is answered";
    EXPECT_LE(Replies(pest, "R", "D") - askedBefore, 128u);
}

TEST_F(UnaskedMessages, AStrangersInvitationGivesWayToTheMatchAndAFriendsDoesNot) {
    Peer stranger(server_.Url(), "the-secret-of-a-stranger");
    stranger.Tell(annId_, Envelope("Q", "I", InvitationFrom("Stranger")));
    ann_.Advance(1);
    ASSERT_TRUE(ann_.Shows("Stranger has invited you"));
    StartMatch(ann_);
    EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI"));
    EXPECT_EQ(stranger.Heard("R", "I"), Wire({{"A", "N"}}));

    Peer another(server_.Url(), "the-secret-of-another-stranger");
    another.Tell(annId_, Envelope("Q", "I", InvitationFrom("Another")));
    ann_.Advance(1);
    EXPECT_FALSE(ann_.HasScreen("FriendInvitationUI"));
    EXPECT_EQ(another.Heard("R", "I"), Wire({{"A", "N"}}));

    fay_.Tell(annId_, Envelope("Q", "I", InvitationFrom("Fay")));
    ann_.Advance(1);
    EXPECT_TRUE(ann_.Shows("Fay has invited you"));
}

}  // namespace
}  // namespace orvane::test
