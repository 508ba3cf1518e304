/*
 * Runs the game's LAN play against peers that send sound, broken and falsely signed messages from
 * UDP hosts of their own. The fixture sets the game and its strangers on one subnet and drives
 * both sides from a single loop, so a stranger hears something only while that loop runs, and a
 * test must let time pass between sending and checking. On the joining side the tests look at the
 * list of hosted rooms; on the hosting side, at seats, votes and dropped guests.
 */
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/lan/LocalMultiplayerRoomSearch.h"
#include "multiplayer/transport/LocalNetworkDiscovery.h"
#include "profile/ProfileHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"
#include "tests/support/Subnet.h"

namespace orvane::test {
namespace {

using Discovery = LocalNetworkDiscovery;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr lan::Credentials kOwnCredentials{Discovery::key, 1, 1};

/// Another device on the network, which says whatever the test likes.
struct LanStranger {
    // The limit leaves room for the oversized profile sent below: its 6000 letters alone take
    // 12'000 bytes in UTF-16.
    std::unique_ptr<lan::UdpHost> host = lan::UdpHost::Open(0, {.longestMessage = 100'000});
    int connection = 0;
    bool isConnected = false;
    std::vector<Json> received;

    // The last event of a batch decides isConnected, and anything but a disconnect counts as
    // connected. Bytes that do not parse as JSON are passed over silently.
    void Poll() {
        for (const lan::NetworkEvent& event : host->Poll()) {
            isConnected = event.kind != lan::NetworkEvent::Kind::Disconnect;
            if (const auto message = json::Parse(Discovery::BytesToString(event.bytes))) {
                received.push_back(*message);
            }
        }
    }
    void Send(const QString& text) { host->Send(connection, 0, Discovery::StringToBytes(text)); }
    // The sender's id is whatever the caller passes. Nothing ties it to this connection, which is
    // how one stranger speaks in another's name.
    void Say(const char* as, const char* type, const char* kind, const Json& data) {
        Send(json::Dump({{"T", type}, {"W", kind}, {"D", data}, {"LAN_USER_ID", as}}));
    }
    void Announce(const QString& text, const lan::Credentials& credentials = kOwnCredentials) {
        host->StartBroadcast(Discovery::port, credentials, Discovery::StringToBytes(text), 1000);
    }
    /// In whose names the rematch votes came.
    std::vector<std::string> Voters() const {
        // Order and repeats are kept, so a match on a single name also shows that the vote came
        // only once.
        std::vector<std::string> voters;
        for (const Json& message : received) {
            if (message["W"] == "Y") voters.push_back(message["LAN_USER_ID"]);
        }
        return voters;
    }
};

/// The game at its LAN menu, among strangers.
class LanPeers : public GameTest {
protected:
    // GTEST_SKIP returns from this function, so without a subnet neither the machine nor the game
    // is set up.
    void SetUp() override {
        if (!Subnet::Enter()) GTEST_SKIP() << Subnet::kSkipReason;
        // A bridge carries broadcasts only once something is plugged into it.
        subnet_.AddMachine();
        GameTest::SetUp();
        Press("MultiPlayer");
        Press("Lan");
    }

    // Time runs in steps of 0.05 s, so Pass(0.5) makes 10 of them. Strangers are polled before the
    // game advances, so what the game sends in the last step is read only by the next Pass.
    void Pass(double seconds) {
        for (int step = 0; step < seconds * 20; ++step) {
            for (LanStranger& stranger : strangers_) stranger.Poll();
            Advance(0.05);
        }
    }

    static Json ProfileOf(const QString& name) {
        Json profile = ProfileHandler::Instance->Profile.ToShortDictionary();
        profile["N"] = name;
        return profile;
    }

    static QString Room(const QString& name, const Json& roomType) {
        Json room = ProfileOf(name);
        room.update({{"I", "some-host"}, {"T", roomType}});
        return json::Dump(room);
    }

    LanStranger& Connect() {
        LanStranger& stranger = strangers_.emplace_back();
        stranger.host->Connect("127.0.0.1", Discovery::port, stranger.connection);
        Pass(0.3);
        return stranger;
    }

    // The introduction has to arrive before the slot is pressed, because the host picks the guest
    // by a control that bears its id. The guest's two answers follow only after that choice.
    LanStranger& Seat(const char* id, const std::string& slot) {
        LanStranger& guest = Connect();
        guest.Say(id, "R", "D", ProfileOf(id));
        Pass(0.2);
        Press(slot);
        Press(std::string("Friend:") + id);
        guest.Say(id, "R", "I", {{"A", "A"}});
        guest.Say(id, "R", "S", {{"R", "1"}});
        Pass(0.2);
        return guest;
    }

    void Host(const std::string& seating) {
        Press("Host");
        ChooseMatch(*this, "Classic", seating);
    }

    static MultiplayerHandler& Hub() { return *MultiplayerHandler::Instance; }

    Subnet subnet_;
    // Tests hold references to several strangers while more are added. A deque keeps those valid
    // when it grows at its end; a vector would leave them dangling.
    std::deque<LanStranger> strangers_;
};

TEST(LanBytes, TextsAreUtf16WithTheLowByteFirst) {
    // The length is given because the second byte is zero and would end a C string. U+20AC becomes
    // AC 20, and the playing card U+1F0A1 becomes the surrogates D83C DCA1, hence 3C D8 A1 DC.
    const QByteArray bytes("A\0\xAC\x20\x3C\xD8\xA1\xDC", 8);
    EXPECT_EQ(Discovery::StringToBytes("A€🂡"), bytes);
    EXPECT_EQ(Discovery::BytesToString(bytes + 'x'), "A€🂡") << "half a code unit is left out";
    EXPECT_EQ(Discovery::GetIPAddress("::ffff:10.0.0.7"), QString("10.0.0.7"));
    EXPECT_FALSE(Discovery::GetIPAddress("fe80::1"));
}

TEST_F(LanPeers, TheListFollowsSoundBroadcastsOnly) {
    Press("Join");
    LanStranger& host = strangers_.emplace_back();
    // In turn: no JSON, JSON that is no object, a room without a name, and three rooms whose type
    // is not accepted.
    for (const QString& text : {QString("HELLO"), QString("[]"), QString(R"({"I":"x","T":"102"})"),
                                Room("Eve", "192"), Room("Eve", "100"), Room("Eve", nullptr)}) {
        host.Announce(text);
        Pass(0.1);
    }
    host.Announce(Room("Eve", "122"), {Discovery::key + 1, 1, 1});
    Pass(0.1);
    EXPECT_THAT(Look().controls, ElementsAre("Close"));

    host.Announce(Room("<i>Eve</i>", "122"));
    Pass(0.1);
    EXPECT_THAT(Look().texts, testing::IsSupersetOf({"<i>Eve</i>", "Jokers", "2v2"}));
    EXPECT_FALSE(Shows("Searching hosted games"));
    // The same host changes name and type, but only the type may follow. Seven seconds also
    // outlast the time in which a silent host vanishes below, so repeated broadcasts must keep the
    // row alive.
    host.Announce(Room("Mallory", "002"));
    Pass(7);
    EXPECT_THAT(Look().texts, testing::IsSupersetOf({"<i>Eve</i>", "Classic", "2 Players"}));

    host.host->StopBroadcast();
    // The row has to go between 3.5 and 5.7 seconds after the broadcasts stop.
    Pass(3.5);
    EXPECT_TRUE(Shows("Eve"));
    Pass(2.2);
    EXPECT_FALSE(Shows("Eve"));
    EXPECT_TRUE(Shows("Searching hosted games ."));

    EXPECT_FALSE(Connect().isConnected) << "a client takes no connections";
    Press("Close");
    EXPECT_FALSE(Hub().IsLan());
}

TEST_F(LanPeers, AFloodOfForgedHostsFillsTheListNoFurther) {
    Press("Join");
    Discovery& network = *FindInChildren<Discovery>(&Hub()).front();
    for (int sender = 0; sender < 3000; ++sender) {
        const QString address = QString("10.1.%1.%2").arg(sender / 250).arg(sender % 250 + 1);
        network.OnReceivedBroadcast(address, Room("Eve", "002"));
    }
    Pass(0.1);
    const auto rows = FindInChildren<HostedRoomElement>(LocalMultiplayerRoomSearch::Instance);
    EXPECT_EQ(
        std::ranges::count_if(rows, [](auto* row) { return !row->Room.serverAddress.isEmpty(); }),
        32);
}

TEST_F(LanPeers, AListenerJoinsOnlyByIPv4AndCanTurnHost) {
    Press("Join");
    std::vector<bool> answers;
    for (const char* address : {"fe80::1", "", "::ffff:..."}) {
        Hub().JoinNewRoomAndLeaveOlder(address, [&](bool joined) { answers.push_back(joined); });
    }
    // No time has passed since the calls, so each callback must have run before its call returned.
    EXPECT_THAT(answers, ElementsAre(false, false, false));

    Discovery& network = *FindInChildren<Discovery>(&Hub()).front();
    MultiplayerDataController::Instance->ConnectToLAN("Host");
    EXPECT_TRUE(network.IsServer()) << "the listening port was given up first";
    EXPECT_FALSE(lan::UdpHost::Open(Discovery::port, {}));
}

TEST_F(LanPeers, TheHostBelievesConnectionsAndNotWhatTheySay) {
    Host("Players4");
    LanStranger& bob = Seat("bob-id", "Slot0");
    LanStranger& cat = Seat("cat-id", "Slot1");
    LanStranger& unseated = Connect();
    LanStranger& asBob = Connect();
    LanStranger& asHost = Connect();
    const Json vote = Json::object();

    for (const char* junk : {"", "{", "7", R"({"LAN_USER_ID":[]})", R"({"T":"G","W":"Y"})"}) {
        unseated.Send(junk);
    }
    unseated.Say("eve-id", "G", "Y", vote);
    asBob.Say("bob-id", "G", "Y", vote);
    asHost.Say(qPrintable(Hub().UserId), "G", "M", vote);
    bob.Say("bob-id", "R", "D", ProfileOf(QString(6000, 'x')));
    // This is the only vote to be passed on, and it reaches the others as Bob's: the name comes
    // from the connection, not from the message. Bob himself gets no echo.
    bob.Say("cat-id", "G", "Y", vote);
    Pass(0.5);
    EXPECT_THAT(cat.Voters(), ElementsAre("bob-id"));
    EXPECT_THAT(bob.Voters(), IsEmpty());
    EXPECT_THAT(unseated.received, IsEmpty());
    EXPECT_EQ(Hub().PlayersData["bob-id"].profile.name, "bob-id") << "the oversized one is dropped";

    Press("AddBots");
    // Closing the connection that only claimed to be Bob must not empty his seat; closing his own,
    // below, must.
    asBob.host->Close(asBob.connection);
    Pass(0.2);
    EXPECT_TRUE(CanTap("Start"));
    bob.host->Close(bob.connection);
    Pass(0.2);
    EXPECT_FALSE(Shows("bob-id"));
    EXPECT_TRUE(Shows("PLAYERS NOT READY"));

    Press("Close");
    Pass(0.2);
    EXPECT_FALSE(cat.isConnected);
    EXPECT_FALSE(Hub().IsLan());
}

TEST_F(LanPeers, AHostWhoseGuestFallsSilentStartsAloneAndOffline) {
    Host("Players2");
    Seat("bob-id", "Slot0");
    Pass(12);
    EXPECT_TRUE(CanTap("Start")) << "an idle guest stays";
    // Advance does not poll the strangers as Pass does, so Bob's host answers nothing for longer
    // than the allowed silence.
    Advance(lan::UdpHost::kSecondsOfSilence + 1);
    EXPECT_FALSE(Shows("bob-id"));

    Press("AddBots");
    Press("Start");
    WaitForDeal({this});
    EXPECT_FALSE(MultiplayerDataController::IfOnline());
    WaitUntil([] { return Hub().IsConnected(); });
    EXPECT_TRUE(lan::UdpHost::Open(Discovery::port, {})) << "the port is free again";
}

}  // namespace
}  // namespace orvane::test
