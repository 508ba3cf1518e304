#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"
#include "platform/engine/Scenes.h"
#include "profile/ProfileHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

/// A transport that only notes what it is given.
class RecordingTransport : public MultiplayerHandler {
public:
    using MultiplayerHandler::AskSearchTable;
    using MultiplayerHandler::BeginSearchIn;
    using MultiplayerHandler::ChooseMasterAfter;
    using MultiplayerHandler::ForgetSearch;
    QString MultiplayerType() const override { return type; }
    QStringList PlayersInRoom() const override { return members; }
    bool IsUserConnected(const QString& user) const override { return members.contains(user); }
    void SendPrivateMessage(const QString&, const Json& message) override { sent = message; }
    void SendPublicMessage(const Json& message, bool) override { sent = message; }
    void ForwardPublicMessageToOthersExceptSender(const QString&, const Json& message) override {
        relayed = message;
    }
    /// As the chat transport does, the device counts itself in the new room at once, while the
    /// members are still those of the room it leaves until the room answers.
    void JoinNewRoomAndLeaveOlder(const QString& room, JoinCallback callback) override {
        RoomName = room;
        joined = std::move(callback);
    }
    bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() override {
        LeadSearchInto(envelope::V_LoadScene, "room");
        return false;
    }

    QString type = "Test";
    QStringList members;
    Json sent, relayed;
    JoinCallback joined;
};

class HubTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        hub_ = AddComponent<RecordingTransport>(Stage::Persistent());
        hub_->UserId = "myself";
        hub_->TakeTheLead();
        online_ = MultiplayerDataController::Instance;
        profile_ = ProfileHandler::Instance->Profile;
    }

    void Receive(const QString& sender, const char* type, const char* kind, const Json& data) {
        hub_->HandleMessage(sender, {{"T", type}, {"W", kind}, {"D", data}});
    }
    /// Published in that room.
    void Hear(const QString& room, const QString& sender, const char* kind, const Json& data) {
        hub_->HandleRoomMessage(room, sender, {{"T", "G"}, {"W", kind}, {"D", data}});
    }
    Json Offer() const {
        Json offer = profile_.ToShortDictionary();
        offer["T"] = "121";
        return offer;
    }
    /// What "leader" would send, seating the others of its room.
    Json LeadersSeatList(const QStringList& seated) {
        hub_->UserId = "leader";
        hub_->TakeTheLead();
        hub_->members = QStringList{"leader"} + seated;
        online_->SendOnlinePlayerData(QString());
        online_->Disconnect();
        hub_->UserId = "myself";
        hub_->ForgetMaster();
        return hub_->sent["D"];
    }
    QString Seating() const {
        QStringList ids;
        for (const OnlineSeat& seat : online_->OnlinePlayers) {
            ids.append(seat->userId + (seat->isBot ? "*" : ""));
        }
        return ids.join(' ');
    }

    RecordingTransport* hub_;
    MultiplayerDataController* online_;
    ProfileInfo profile_;
};

TEST_F(HubTest, SeatsEveryKindOfLobby) {
    MultiplayerDataController::SetRoomProperties("020");
    for (const char* id : {"first-", "second", "third-"}) Receive(id, "R", "D", Offer());
    const std::tuple<QStringList, QString, QString> cases[] = {
        {{"first-", "no-details"}, "", "myself B1* first- B3*"},
        {{"first-", "myself", "second"}, "", "myself second first- B3*"},
        {{"first-", "second", "third-"}, "absent", "myself second first- third-"},
        {{"first-", "second", "third-"}, "third-", "myself second third- first-"}};
    for (const auto& [members, partner, seating] : cases) {
        hub_->members = members;
        online_->SendOnlinePlayerData(partner);
        EXPECT_EQ(Seating(), seating);
    }

    const QList<LobbySeat> lobby = {{"friend", profile_}, {"BOT", profile_}, {}};
    online_->SendOnlinePlayerData(lobby);
    EXPECT_EQ(Seating(), "myself BOT* friend B3*");
    online_->SendOnlinePlayerData({{1, {"myself", profile_}}, {3, {"other-", profile_}}}, 1);
    EXPECT_EQ(Seating(), "myself B1* other- B3*");
    MultiplayerDataController::SetRoomProperties("000");
    online_->SendOnlinePlayerData(lobby);
    EXPECT_EQ(Seating(), "myself friend");
}

TEST_F(HubTest, NumbersAReceivedSeatListFromItsOwnSeat) {
    MultiplayerDataController::SetRoomProperties("010");
    hub_->UserId = "master";
    hub_->TakeTheLead();
    online_->SendOnlinePlayerData(QList<LobbySeat>{{"myself", profile_}});
    const Json list = hub_->sent["D"];
    online_->Disconnect();
    hub_->UserId = "myself";
    hub_->ForgetMaster();

    Receive("master", "G", "P", list);
    EXPECT_EQ(Seating(), "") << "the sender is not in the room";
    hub_->members = {"master"};
    Receive("master", "G", "P", list);
    EXPECT_EQ(hub_->MasterUserId, "master");
    EXPECT_EQ(online_->OnlinePlayers[2]->localIndex, 0);
    EXPECT_EQ(online_->OnlinePlayers[0]->localIndex, 2);
}

/// What reaches the screens of a search from each member of its channel, and of the match's room.
TEST_F(HubTest, ASearchFollowsOnlyTheFirstOfItsTableWhoAnsweredThereAndAMatchOnlyItsMaster) {
    MultiplayerDataController::SetRoomProperties("000");
    const auto seatListBy = [&](const QString& sender) {
        hub_->UserId = sender;
        hub_->TakeTheLead();
        online_->SendOnlinePlayerData(QList<LobbySeat>{{"myself", profile_}});
        online_->Disconnect();
        hub_->UserId = "myself";
        hub_->ForgetMaster();
        return hub_->sent["D"];
    };
    const Json bySquatter = seatListBy("squat"), byOther = seatListBy("other");
    QStringList moved;
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(
        hub_, [&](const Json& command) { moved.append(JsonReader(command).Text("I")); });
    const auto enter = [&](const QString& channel, const QStringList& members, int seats = 2) {
        hub_->RoomName = channel;
        hub_->members = members;
        hub_->BeginSearchIn(channel, seats);
    };
    const auto command = [&](const QString& sender) {
        Receive(sender, "G", "L", {{"R", "room-of-" + sender.toStdString()}});
        Receive(sender, "G", "P", sender == "squat" ? bySquatter : byOther);
    };

    enter("channel-1", {"squat", "myself", "other"});
    EXPECT_EQ(hub_->SearchLeader(), "") << "the first may still answer";
    Receive("other", "R", "D", Offer());
    command("other");
    EXPECT_EQ(hub_->PlayersHeard(), 1) << "the third of a table of two is not at it";
    Receive("squat", "R", "D", Offer());
    EXPECT_EQ(hub_->SearchLeader(), "squat");
    EXPECT_EQ(hub_->PlayersHeard(), 2) << "the table is full";
    EXPECT_TRUE(online_->OnlinePlayers.isEmpty());
    command("squat");
    EXPECT_EQ(moved, QStringList{"squat"});
    EXPECT_EQ(hub_->MasterUserId, "squat");
    EXPECT_EQ(Seating(), "squat myself");

    // In the match's room, only its master seats anybody.
    online_->OnlinePlayers.clear();
    hub_->RoomName = "room-of-squat";
    hub_->members = {"other", "squat", "myself"};
    Receive("other", "G", "P", byOther);
    EXPECT_EQ(Seating(), "");
    Receive("squat", "G", "P", bySquatter);
    EXPECT_EQ(Seating(), "squat myself");

    // An answer in one channel counts for nothing in the next, where the squatter is silent.
    online_->OnlinePlayers.clear();
    hub_->ForgetMaster();
    enter("channel-2", {"squat", "myself"});
    command("squat");
    EXPECT_EQ(moved, QStringList{"squat"});
    EXPECT_FALSE(hub_->IsSearchStuck());
    Advance(3.1);
    EXPECT_EQ(hub_->SearchLeader(), "myself");
    EXPECT_EQ(hub_->PlayersHeard(), 1);
    EXPECT_TRUE(hub_->IsSearchStuck()) << "a seat that never answers is never a player's";
    command("myself");
    EXPECT_EQ(moved, (QStringList{"squat", "myself"})) << "the device follows its own word";

    // One who was slow to end the search leads again where it is met next; one who led nobody
    // stays without the lead for the rest of the search.
    for (const bool forTheSearch : {false, true}) {
        hub_->DeposeSearchLeader("other", forTheSearch);
        enter("channel-3", {"other", "myself"});
        Receive("other", "R", "D", Offer());
        EXPECT_EQ(hub_->SearchLeader(), forTheSearch ? "myself" : "other") << forTheSearch;
        EXPECT_EQ(hub_->IsSearchStuck(), forTheSearch);
        EXPECT_EQ(hub_->IsSearchBarred(), forTheSearch);
    }
    enter("channel-4", {"squat", "other"});
    EXPECT_TRUE(hub_->IsSearchStuck()) << "a channel that holds more than its table";
    EXPECT_EQ(hub_->SearchLeader(), "");

    // The next in line may depose a silent leader, lead and leave before this device deposes it.
    moved.clear();
    enter("channel-5", {"squat", "next", "myself"}, 3);
    Receive("squat", "R", "D", Offer());
    Receive("next", "R", "D", Offer());
    Receive("next", "G", "L", {{"R", "room-of-next"}});
    hub_->members = {"squat", "myself"};
    hub_->FollowHeldCommand();
    EXPECT_TRUE(moved.isEmpty()) << "the leader may still lead";
    hub_->DeposeSearchLeader("squat");
    EXPECT_EQ(moved, QStringList{"next"});
    EXPECT_EQ(hub_->MasterUserId, "next");
    // The leader's leaving passes the lead on as well; nobody behind this device leads it.
    moved.clear();
    enter("channel-6", {"gone", "next", "myself"}, 3);
    Receive("next", "R", "D", Offer());
    Receive("next", "G", "L", {{"R", "room-of-next"}});
    hub_->members = {"next", "myself"};
    hub_->FollowHeldCommand();
    EXPECT_EQ(moved, QStringList{"next"});
    moved.clear();
    enter("channel-7", {"squat", "myself", "next"}, 3);
    Receive("squat", "R", "D", Offer());
    Receive("next", "R", "D", Offer());
    Receive("next", "G", "L", {{"R", "room-of-next"}});
    hub_->DeposeSearchLeader("squat");
    EXPECT_TRUE(moved.isEmpty());

    // A leader who stalled past its time, and was deposed, is not followed when its command comes
    // late, privately or to the room: the next in line has taken over on the other devices.
    for (const char* type : {"R", "G"}) {
        moved.clear();
        enter("channel-8", {"stall", "next", "myself"}, 3);
        Receive("stall", "R", "D", Offer());
        Receive("next", "R", "D", Offer());
        hub_->DeposeSearchLeader("stall");
        Receive("stall", type, "L", {{"R", "room-of-stall"}});
        EXPECT_TRUE(moved.isEmpty()) << type;
        Receive("next", type, "L", {{"R", "room-of-next"}});
        EXPECT_EQ(moved, QStringList{"next"}) << type;
        EXPECT_EQ(hub_->MasterUserId, "next");
    }

    // On a slow link the leader's command, to load its match or to join the room where two pairs
    // meet, may come before its answer, and that answer after the news that the leader has left:
    // the command waits for the answer, and is followed then.
    QStringList joined;
    MultiplayerHandler::OnJoinRoomEvent.Subscribe(
        hub_, [&](const Json& command) { joined.append(JsonReader(command).Text("I")); });
    for (const char* kind : {"L", "J"}) {
        for (const bool hasLeft : {false, true}) {
            moved.clear();
            joined.clear();
            hub_->ForgetMaster();
            enter("channel-9", {"host", "myself"});
            Receive("host", "R", kind, {{"R", "room-of-host"}});
            EXPECT_TRUE(moved.isEmpty() && joined.isEmpty()) << kind << " before the answer";
            if (hasLeft) {
                hub_->members = {"myself"};
                hub_->AskSearchTable();
            }
            Receive("host", "R", "D", Offer());
            EXPECT_EQ(kind == std::string_view("L") ? moved : joined, QStringList{"host"})
                << kind << hasLeft;
            EXPECT_EQ(hub_->MasterUserId, "host") << kind << hasLeft;
        }
    }

    // A broken connection takes the channel's members with it: the table as last seen tells who
    // led it. A partner cut off as its pair formed takes from that host the room where the pairs
    // meet, whose master the seat list there names.
    joined.clear();
    hub_->ForgetMaster();
    enter("channel-10", {"host", "myself"});
    Receive("host", "R", "D", Offer());
    hub_->members.clear();
    hub_->LoseConnection();
    enter("channel-11", {"myself"});
    Receive("host", "R", "J", {{"R", "room-of-pairs"}});
    EXPECT_EQ(joined, QStringList{"host"});
    EXPECT_EQ(hub_->MasterUserId, "");
}

/// A seat list that the leader sent a moment before it heard of this player in the match's room
/// leaves a bot's seat: the player waits for the next one. Only a list whose every seat is another
/// person's sends the search on at once.
TEST_F(HubTest, APlayerWaitsForTheSeatListThatNamesItWhileABotHoldsASeat) {
    MultiplayerDataController::SetRoomProperties("010");
    for (const char* id : {"leader", "other-", "third-", "fourth", "myself"})
        Receive(id, "R", "D", Offer());
    const Json early = LeadersSeatList({"other-"}), late = LeadersSeatList({"other-", "myself"}),
               others = LeadersSeatList({"other-", "third-", "fourth"});
    for (const bool isFullOfOthers : {false, true}) {
        MultiplayerJoiningUI* screen = MultiplayerJoiningUI::ShowUI();
        screen->JoinRandomRoom();
        hub_->RoomName = "channel";
        hub_->members = {"leader", "myself", "other-"};
        hub_->BeginSearchIn("channel", 4);
        Receive("leader", "R", "D", Offer());
        Receive("leader", "R", "L", {{"R", "room"}});
        hub_->RoomName = "room";
        Receive("leader", "G", "P", isFullOfOthers ? others : early);
        Advance(1);
        EXPECT_FALSE(Shows("ALL PLAYERS JOINED."));
        // The search goes on elsewhere, without the one who led it here.
        hub_->RoomName = "channel-2";
        hub_->BeginSearchIn("channel-2", 4);
        EXPECT_EQ(hub_->IsSearchBarred(), isFullOfOthers);
        if (isFullOfOthers) break;
        hub_->RoomName = "room";
        Receive("leader", "G", "P", late);
        Advance(0.5);
        EXPECT_TRUE(Shows("ALL PLAYERS JOINED."));
        screen->OnClosePressed();
        Advance(1);
    }
}

/// Whatever seat list a device holds, or hears, on its way into the match's room was made for
/// another table: the channel's, where a newcomer may have taken this player's place, or its own
/// as the leader of a channel that it came to after a cut. Only the one that its leader sends in
/// the match's room seats it.
TEST_F(HubTest, OnItsWayToTheMatchAPlayerIsSeatedOnlyByTheListThatItsLeaderSendsThere) {
    MultiplayerDataController::SetRoomProperties("010");
    for (const char* id : {"leader", "other-", "third-", "latest", "myself"})
        Receive(id, "R", "D", Offer());
    const Json inRoom = LeadersSeatList({"other-", "third-", "myself"}),
               withNewcomer = LeadersSeatList({"other-", "third-", "latest"});
    const auto enter = [&](const QString& channel, const QStringList& members) {
        hub_->RoomName = channel;
        hub_->members = members;
        hub_->BeginSearchIn(channel, 4);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the channel's list, heard after the command",
         [&] {
             enter("channel", {"leader", "myself", "other-", "third-"});
             Receive("leader", "R", "D", Offer());
             Receive("leader", "R", "L", {{"R", "room"}});
             Hear("channel", "leader", "P", withNewcomer);
         }},
        {"its own, from a channel that it leads after a cut", [&] {
             enter("channel", {"leader", "myself"});
             Receive("leader", "R", "D", Offer());
             hub_->members.clear();
             hub_->LoseConnection();
             enter("channel-2", {"myself", "latest"});
             Receive("latest", "R", "D", Offer());
             Receive("leader", "R", "L", {{"R", "room"}});
         }}};
    for (const auto& [what, reach] : cases) {
        hub_->ForgetSearch();
        MultiplayerJoiningUI* screen = MultiplayerJoiningUI::ShowUI();
        screen->JoinRandomRoom();
        reach();
        Advance(1);
        EXPECT_EQ(hub_->RoomName, "room") << what;
        EXPECT_FALSE(Shows("ALL PLAYERS JOINED.")) << what;
        hub_->members = {"leader", "myself"};
        Hear("room", "leader", "P", inRoom);
        Advance(0.5);
        EXPECT_TRUE(Shows("ALL PLAYERS JOINED.")) << what;
        EXPECT_EQ(Seating(), "leader third- other- myself") << what;
        screen->OnClosePressed();
        Advance(1);
    }
}

/// The leader, too, seats its match only in the match's room: on its way there the members that it
/// knows are still its channel's, where somebody may have come in the place of one that it led.
TEST_F(HubTest, TheLeaderSeatsThoseThatItLedInTheMatchsRoomWhoeverCameToTheChannelMeanwhile) {
    MultiplayerDataController::SetRoomProperties("010");
    for (const char* id : {"other-", "third-", "fourth", "latest"}) Receive(id, "R", "D", Offer());
    MultiplayerJoiningUI* screen = MultiplayerJoiningUI::ShowUI();
    screen->JoinRandomRoom();
    hub_->RoomName = "channel";
    hub_->members = {"myself", "other-", "third-", "fourth"};
    hub_->BeginSearchIn("channel", 4);
    for (const char* id : {"other-", "third-", "fourth"}) Receive(id, "R", "D", Offer());
    Advance(1.5);
    ASSERT_EQ(hub_->RoomName, "room") << "the leader follows its own command";
    // One that it led leaves the channel for the match, and another comes there and answers.
    hub_->members = {"myself", "third-", "fourth", "latest"};
    Receive("latest", "R", "D", Offer());
    hub_->members = {"myself"};
    hub_->joined(true);
    Advance(0.1);
    EXPECT_EQ(Seating(), "myself third- other- fourth");
    hub_->members = {"myself", "other-"};
    Receive("other-", "R", "D", Offer());
    EXPECT_EQ(Seating(), "myself third- other- fourth");
    EXPECT_TRUE(Shows("ALL PLAYERS JOINED."));
    screen->OnClosePressed();
    Advance(1);
}

/// The first back in the match's room, after a restart say, may hold no seat list yet: it seats
/// whom the load command that it followed named, all of them or, for a list that could not be the
/// leader's, nobody but those in the room.
TEST_F(HubTest, ANewMasterWithoutASeatListSeatsThePlayersThatTheLoadCommandNamed) {
    MultiplayerDataController::SetRoomProperties("010");
    for (const char* id : {"leader", "other-", "third-", "fourth"}) Receive(id, "R", "D", Offer());
    const std::pair<Json, QString> cases[] = {
        {Json::array({"leader", "myself", "other-", "third-"}), "myself other- leader third-"},
        {Json::array({"leader", 7, "myself", "other-"}), "myself other- leader B3*"},
        {Json::array({"leader", "other-", "third-", "fourth"}), "myself B1* B2* B3*"},
        {Json::array({"other-", "myself", "third-", "fourth"}), "myself B1* B2* B3*"},
        {Json::array({"leader", "myself", "other-", "third-", "fourth"}), "myself B1* B2* B3*"},
        {"leader myself", "myself B1* B2* B3*"}};
    for (const auto& [players, seating] : cases) {
        SCOPED_TRACE(players.dump());
        MultiplayerJoiningUI* screen = MultiplayerJoiningUI::ShowUI();
        screen->JoinRandomRoom();
        hub_->RoomName = "channel";
        hub_->members = {"leader", "myself", "other-", "third-"};
        hub_->BeginSearchIn("channel", 4);
        Receive("leader", "R", "D", Offer());
        Receive("leader", "R", "L", {{"R", "room"}, {"P", players}});
        EXPECT_EQ(hub_->MasterUserId, "leader");
        hub_->RoomName = "room";
        hub_->members = {"myself"};
        hub_->MakeMeMaster();
        online_->SendOnlinePlayerData(QString());
        EXPECT_EQ(Seating(), seating);
        screen->OnClosePressed();
        Advance(1);
        online_->Disconnect();
    }
}

/// Who is the master of a room, and who leads a search, come from the room's one order of arrival,
/// which every member sees alike, and never from the ids themselves.
TEST_F(HubTest, TheMasterAfterTheMasterLeavesIsTheFirstInTheRoomsOrder) {
    hub_->RoomName = "room";
    for (const QStringList& after :
         {QStringList{"myself", "abel"}, QStringList{"abel", "myself"}}) {
        hub_->members = QStringList{"zed"} + after;
        hub_->ChooseMasterAmong({});
        EXPECT_EQ(hub_->MasterUserId, "zed");
        EXPECT_FALSE(hub_->IsFirstInRoom());
        hub_->members = after;
        hub_->ChooseMasterAfter("zed");
        EXPECT_EQ(hub_->MasterUserId, after[0]);
        EXPECT_EQ(hub_->IsFirstInRoom(), after[0] == "myself");
    }
}

TEST_F(HubTest, ASearchAloneInItsChannelForAWhileIsStuck) {
    hub_->RoomName = "channel";
    hub_->members = {"myself"};
    hub_->BeginSearchIn("channel", 2);
    Advance(9.9);
    EXPECT_FALSE(hub_->IsSearchStuck());
    hub_->members = {"myself", "other"};
    hub_->AskSearchTable();
    hub_->members = {"myself"};
    hub_->AskSearchTable();
    Advance(9.9);
    EXPECT_FALSE(hub_->IsSearchStuck()) << "alone again only since the other left";
    Advance(0.2);
    EXPECT_TRUE(hub_->IsSearchAlone());
    EXPECT_TRUE(hub_->IsSearchStuck());
}

TEST_F(HubTest, OnlyAnAcceptedHostTakesThePlayerOutOfAMatch) {
    StartMatch(*this);
    hub_->AcceptInvite("friend", Offer());
    Receive("stranger", "R", "C", Offer());
    Advance(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "game2");
    Receive("friend", "R", "C", Offer());
    Advance(0.05);
    EXPECT_EQ(Scenes::ActiveName(), "menu");
}

TEST_F(HubTest, OnALanInvitationsAreAcceptedAndTheHostRelays) {
    hub_->type = "LAN";
    hub_->members = {"client"};
    Receive("a-host", "Q", "I", Offer());
    EXPECT_EQ(hub_->sent.dump(), R"({"T":"R","W":"I","D":{"T":"121","A":"A"}})");
    Receive("myself", "G", "Y", Json::object());
    Receive("stranger", "G", "Y", Json::object());
    EXPECT_TRUE(hub_->relayed.is_null());
    Receive("client", "G", "Y", Json::object());
    EXPECT_EQ(hub_->relayed["W"], "Y");
}

TEST(TurnLogTest, TheFirstVersionOfATurnStandsAlsoAcrossARestart) {
    using enum TurnLog::Verdict;
    const auto record = [](int id, int turn, const QStringList& moves) {
        return TurnRecord{.id = id, .dealer = 0, .turn = turn, .moves = moves};
    };
    TurnLog log;
    EXPECT_EQ(log.Offer(record(7, 4, {"-2"})), Accepted);
    EXPECT_EQ(log.Offer(record(7, 4, {"-4"})), Old);
    EXPECT_EQ(log.Offer(record(8, 4, {"-4", "SA"})), Conflicting);
    EXPECT_EQ(log.Offer(record(8, 4, {"-2", "C7"})), Accepted);
    EXPECT_EQ(log.Offer(record(20, 4, {"-2", "-3"})), Conflicting);
    EXPECT_EQ(log.Offer(record(10, 5, {"-4"})), Accepted);
    EXPECT_EQ(log.Offer(record(11, 5, {"-4", "HK"})), Accepted);

    // A state from the middle of turn 5 arrives after that turn's last record.
    log.RestartFrom(record(10, 5, {"-4"}));
    EXPECT_TRUE(log.Confirms(5, {"-4", "HK"}));
    EXPECT_EQ(log.LastId(), 11);
}

}  // namespace
}  // namespace orvane::test
