/*
 * Runs two chat clients, one for a registered account and one for a guest known by the device's
 * id, against the fixture's server. Each is serviced once a frame by a component that turns what
 * it hears into short lines of text. Tests act on the clients, advance the time so that requests
 * and answers can travel, then take the lines and compare them. SetUp waits until both are
 * connected, because a subscription before that is refused.
 */
#include "platform/cloud/ChatClient.h"
#include "platform/device/DeviceId.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Services a client every frame and writes down what it hears.
class Chatter : public Component, public ChatListener {
public:
    // The client already exists here, since member initializers run before the constructor's body.
    explicit Chatter(const QString& userId) { client->Connect({"app", "1", "EU", userId}); }

    // Empties the list as it hands it over, so each call gives only what was heard since the one
    // before.
    QStringList Take() { return std::exchange(heard_, {}); }

    // Tests reset this to destroy the client, even from inside a callback; Update therefore looks
    // for null in each frame.
    std::unique_ptr<ChatClient> client = std::make_unique<ChatClient>(*this);
    Action onMessage;
    QStringList strangers;

private:
    void Update() override {
        if (client) client->Service();
    }
    void Note(const QStringList& words) { heard_.append(words.join(' ')); }
    // Asks the client itself during the callback, which also checks that its list of subscribers
    // is up to date by then.
    QString Count(const QString& channel) const {
        return QString::number(client->Channel(channel)->subscribers.size());
    }

    // Keeps the level and drops the text, so no test depends on the wording.
    void DebugReturn(ChatDebugLevel level, const QString&) override { Note({ToString(level)}); }
    void OnDisconnected() override { Note({"disconnected"}); }
    void OnConnected() override { Note({"connected"}); }
    void OnChatStateChange(ChatState) override {}
    void OnGetMessages(const QString& channel, const QStringList& senders,
                       const QList<Json>& messages) override {
        Note({channel, senders[0], json::Dump(messages[0])});
        // Comes last because the action may destroy the client; the message is noted by then and
        // nothing here touches the client afterwards.
        Invoke(onMessage);
    }
    void OnPrivateMessage(const QString& sender, const Json& message, const QString&) override {
        Note({"private", sender, json::Dump(message)});
    }
    void OnSubscribed(const QStringList& channels, const QList<bool>& results) override {
        Note({channels[0], results[0] ? Count(channels[0]) : "refused"});
    }
    void OnUnsubscribed(const QStringList& channels) override {
        Note(QStringList("out") + channels);
    }
    void OnStatusUpdate(const QString& user, int status) override {
        Note({"status", user, QString::number(status)});
    }
    void OnUserSubscribed(const QString& channel, const QString& user) override {
        Note({"joined", user, Count(channel)});
    }
    void OnUserUnsubscribed(const QString& channel, const QString& user) override {
        Note({"left", user, Count(channel)});
    }

    bool IsStranger(const QString& sender) const override { return strangers.contains(sender); }

    QStringList heard_;
};

class ChatClients : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        annId_ = RegisterAccount();
        guestId_ = DeviceId();
        ann_ = Connect(annId_);
        guest_ = Connect(guestId_);
        EXPECT_FALSE(ann_->client->Subscribe("too early"));
        Advance(0.1);
        EXPECT_THAT(ann_->Take(), ElementsAre("connected"));
        EXPECT_THAT(guest_->Take(), ElementsAre("connected"));
    }
    static Chatter* Connect(const QString& id) {
        return AddComponent<Chatter>(Stage::Persistent(), id);
    }
    /// The second advance takes in what the requests of the first caused for the other client.
    void Exchange() {
        Advance(0.05);
        Advance(0.05);
    }
    // One after the other, so the counts are fixed: Ann hears "room 1", then "joined" with 2, and
    // the guest starts with "room 2".
    void MeetIn(const QString& room) {
        for (Chatter* chatter : {ann_, guest_}) {
            chatter->client->Subscribe(room, 2);
            Exchange();
        }
    }

    QString annId_, guestId_;
    Chatter *ann_ = nullptr, *guest_ = nullptr;
};

TEST_F(ChatClients, FollowARoomAndHearEachOther) {
    MeetIn("room");
    ann_->client->Subscribe("solo", 1);
    ann_->client->PublishMessage("room", {{"T", "G"}, {"D", 1}});
    Exchange();
    // Ann opened this channel for one subscriber. The guest's higher number does not widen it, so
    // the answer is a refusal.
    guest_->client->Subscribe("solo", 4);
    guest_->client->SendPrivateMessage(annId_, "psst");
    // No answer to "solo" has come in yet, so it is still among the guest's channels and is left
    // together with "room".
    guest_->client->Unsubscribe(guest_->client->PublicChannels());
    Exchange();

    const QString broadcast = "room " + annId_ + R"( {"T":"G","D":1})";
    const QString whisper = "private " + guestId_ + " \"psst\"";
    EXPECT_THAT(ann_->Take(), ElementsAre("room 1", "joined " + guestId_ + " 2", "solo 1",
                                          broadcast, whisper, "left " + guestId_ + " 1"));
    // The guest hears its own whisper too. The order is left open because answers to several
    // requests arrive together.
    EXPECT_THAT(guest_->Take(), testing::UnorderedElementsAre("room 2", broadcast, "solo refused",
                                                              whisper, "out room solo"));
    EXPECT_THAT(guest_->client->PublicChannels(), IsEmpty());
}

TEST_F(ChatClients, AFrameHandsOnAFewOfAStrangersMessagesAndAllOfOthers) {
    constexpr int kSent = 100;
    // The numbers heard, and the most in one frame.
    const auto listen = [this](int frames) {
        QList<int> numbers;
        int most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Advance(1.0 / 60);
            const QStringList heard = ann_->Take();
            most = std::max(most, int(heard.size()));
            // The number sent is the last word of "private <sender> <number>".
            for (const QString& line : heard) numbers.append(line.section(' ', -1).toInt());
        }
        return std::pair(numbers, most);
    };
    const auto flood = [this] {
        for (int i = 0; i < kSent; ++i) guest_->client->SendPrivateMessage(annId_, i);
    };

    ann_->strangers = {guestId_};
    flood();
    const auto [fromStranger, mostFromStranger] = listen(60);
    EXPECT_LE(mostFromStranger, ChatClient::kStrangerMessagesPerFrame);
    // Some messages are handed on while others still arrive, so more than the waiting places may
    // get through, but not all 100.
    EXPECT_GE(fromStranger.size(), ChatClient::kStrangerMessagesWaiting);
    EXPECT_LT(fromStranger.size(), kSent) << "the rest dropped";
    EXPECT_TRUE(std::ranges::is_sorted(fromStranger));

    ann_->strangers.clear();
    flood();
    const auto [fromOther, mostFromOther] = listen(60);
    EXPECT_LE(mostFromOther, ChatClient::kMessagesPerFrame);
    // From anyone else all 100 must come, in order and still within a limit per frame; the surplus
    // waits for later frames instead of being dropped.
    ASSERT_EQ(fromOther.size(), kSent) << "none lost";
    EXPECT_TRUE(std::ranges::is_sorted(fromOther));
}

TEST_F(ChatClients, ALastWordIsDeliveredBeforeTheSpeakerGoesOffline) {
    MeetIn("room");
    guest_->client->SetOnlineStatus(kChatStatusOnline);
    Exchange();
    ann_->Take();
    // The empty id and the one with a line break must not spoil the request for the valid one,
    // whose current status comes back.
    ann_->client->AddFriends({"", guestId_, "bad\nid"});
    Exchange();
    EXPECT_THAT(ann_->Take(), ElementsAre("status " + guestId_ + " 2"));

    guest_->client->PublishMessage("room", "bye");
    // No frame passes between the message and the destruction, so the client has to get its last
    // words out while it goes.
    guest_->client.reset();
    QStringList heard;
    // The condition itself collects the lines, because each Take empties the list. Three are due:
    // the message, which must be first, then the leaving and the status 0 in either order.
    WaitUntil([&] { return (heard += ann_->Take()).size() >= 3; }, 600);
    EXPECT_EQ(heard.takeFirst(), "room " + guestId_ + " \"bye\"");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("left " + guestId_ + " 1",
                                                     "status " + guestId_ + " 0"));
}

TEST_F(ChatClients, ACallbackMayDestroyItsClient) {
    MeetIn("room");
    ann_->Take();
    // Destroys the client while it is handing on "one". The second message may be waiting already,
    // and must not be delivered through the destroyed client.
    ann_->onMessage = [this] { ann_->client.reset(); };
    for (const char* word : {"one", "two"}) ann_->client->PublishMessage("room", word);
    Exchange();
    EXPECT_THAT(ann_->Take(), ElementsAre("room " + annId_ + " \"one\""));
}

TEST_F(ChatClients, EveryEndOfAConnectionIsReportedOnce) {
    EXPECT_FALSE(ChatClient::CanConnectAs("somebody"));
    // Connecting in spite of the check above gives one error and one "disconnected", not a silent
    // failure.
    Chatter* impostor = Connect("somebody");
    guest_->client->Disconnect();
    Exchange();
    EXPECT_THAT(impostor->Take(), ElementsAre("ERROR", "disconnected"));
    EXPECT_THAT(guest_->Take(), ElementsAre("disconnected"));

    server_.Kill();
    // A request on a connection whose server has just died, and below it a client that never gets
    // through: each must end in exactly one "disconnected", with no second report during the 20
    // seconds.
    ann_->client->Subscribe("room");
    Chatter* latecomer = Connect(guestId_);
    Advance(20);
    EXPECT_THAT(ann_->Take(), ElementsAre("disconnected"));
    EXPECT_THAT(latecomer->Take(), ElementsAre("disconnected"));
    EXPECT_FALSE(ann_->client->CanChat());
}

}  // namespace
}  // namespace orvane::test
