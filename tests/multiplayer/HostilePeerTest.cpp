#include <gtest/gtest.h>

#include "tests/fixtures/Peer.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

/// The value with each of its parts, in turn, replaced by something that does not belong there.
std::vector<Wire> Mutations(const Wire& value) {
    std::vector<Wire> all = {nullptr,       "x",           -7, "4", 1e300, "2147483647",
                             Wire::array(), Wire::object()};
    if (!value.is_structured()) return all;
    for (const auto& [key, part] : value.items()) {
        if (value.is_array() && key != "0") break;
        for (const Wire& wrong : Mutations(part)) {
            Wire& copy = all.emplace_back(value);
            (value.is_array() ? copy[0] : copy[key]) = wrong;
        }
    }
    return all;
}

/// Two honest players at a table of four, with a third seat that a hand-made client has taken.
class HostilePeerTest : public testing::Test {
protected:
    void SetUp() override {
        for (Driver* device : party_.All()) SearchQuickMatch(*device, "Classic", "Players4");
        players_ = insider_.Join("RandomMatchMaking_1_010");
        players_.erase(2);
        insider_.Tell(players_[0], Envelope("Q", "D", nullptr));
        Await([&] { return insider_.Heard("R", "D"); });
        profile_ = insider_.Heard("R", "D");
        // It passes for a player, who answers everybody's ask.
        for (const Wire& player : players_) insider_.Tell(player, Envelope("R", "D", profile_));
        // As one of the table, it is told the match's room.
        Await([&] { return insider_.Heard("R", "L"); });
        insider_.Join(insider_.Heard("R", "L")["R"]);
        WaitForDeal(party_.All());
        // Until it is the turn of this client, which will not move.
        PlayUntil(party_.All(), [&] {
            return party_[0].State()["match"]["active"] == SeatOfInsider() &&
                   AgreeOnTable(party_.All());
        });
        insider_.Tell(players_[0], Envelope("Q", "E", {{"c", "-1"}}));
        Await([&] { return insider_.Heard("R", "F"); });
    }

    void Await(const std::function<Wire()>& message) {
        WaitTogether(
            party_.All(), [&] { return !message().is_null(); }, 30);
    }

    int SeatOfInsider() {
        const Wire seats = insider_.Heard("G", "P");
        const auto isInsider = [&](const Wire& seat) { return seat["I"] == insider_.Id(); };
        return int(std::find_if(seats.begin(), seats.end(), isInsider) - seats.begin());
    }

    /// The draw that the silent seat could make now.
    Wire NextRecord() {
        Wire record = insider_.Heard("G", "E");
        record["I"] = std::to_string(std::stoi(record["I"].get<std::string>()) + 1);
        record["c"] = std::to_string(std::stoi(record["c"].get<std::string>()) + 1);
        record["i"] = std::to_string(SeatOfInsider());
        record["p"] = {"-2"};
        return record;
    }

    /// A sound message of every kind.
    std::vector<Wire> Repertoire() {
        Wire offer = profile_;
        offer.update({{"T", "010"}, {"R", "elsewhere"}});
        const Wire none = Wire::object(), room = {{"R", "elsewhere"}};
        return {Envelope("G", "E", NextRecord()),
                Envelope("R", "E", NextRecord()),
                Envelope("R", "F", insider_.Heard("R", "F")),
                Envelope("G", "P", insider_.Heard("G", "P")),
                Envelope("Q", "E", {{"c", "-1"}}),
                Envelope("Q", "E", {{"c", "1"}}),
                Envelope("G", "X", {{"P", "1"}, {"I", "1"}, {"T", "0"}}),
                Envelope("R", "C", offer),
                Envelope("R", "D", profile_),
                Envelope("R", "L", room),
                Envelope("R", "J", room),
                Envelope("G", "Y", none),
                Envelope("G", "M", none)};
    }

    ServerProcess server_;
    Party party_{server_.Url(), 2};
    Peer insider_{server_.Url(), "the-secret-of-a-peer-inside-the-room"};
    Wire players_, profile_;
};

TEST_F(HostilePeerTest, OneOutsideTheRoomCanNeitherReadNorChangeTheMatch) {
    Peer outsider(server_.Url(), "the-secret-of-a-peer-outside-the-room");
    const Json table = TableOf(party_[0]);
    for (const Wire& message : Repertoire()) {
        for (const Wire& player : players_) outsider.Tell(player, message);
    }
    AdvanceTogether(party_.All(), 3);
    for (Driver* device : party_.All()) EXPECT_EQ(TableOf(*device), table);
    EXPECT_TRUE(outsider.Heard("R", "F").is_null());
    EXPECT_TRUE(outsider.Heard("R", "E").is_null());

    // The master is still the master, and the same record counts when a member sends it.
    const Wire record = NextRecord();
    insider_.Tell(players_[1], Envelope("Q", "E", {{"c", "-1"}}));
    AdvanceTogether(party_.All(), 0.5);
    EXPECT_TRUE(insider_.Heard("G", "P")[0].contains("M"));
    insider_.Publish(Envelope("G", "E", record));
    AdvanceTogether(party_.All(), 1);
    EXPECT_NE(TableOf(party_[0]), table);
}

TEST_F(HostilePeerTest, AStateThatNobodyAskedForCountsOnlyAsAnEndThatItsWinnerHasReached) {
    const Json table = TableOf(party_[0]);
    const Wire state = insider_.Heard("R", "F");
    // Sound, but not the room's table: a card of a hand traded for the deck's top.
    Wire another = state;
    std::swap(another["P0"][0], another["D"][another["D"].size() - 1]);
    // Ends claimed for the seat that has yet to move, whose hand wins nothing, and for another.
    const int seat = std::stoi(state["i"].get<std::string>());
    Wire claimed = state, elsewhere = state;
    claimed["w"] = std::to_string(seat);
    elsewhere["w"] = std::to_string((seat + 1) % 4);
    for (const Wire& message : {another, claimed, elsewhere}) {
        for (const Wire& player : players_) insider_.Tell(player, Envelope("R", "F", message));
    }
    AdvanceTogether(party_.All(), 1);
    for (Driver* device : party_.All()) EXPECT_EQ(TableOf(*device), table);
    // Long enough for the silent seat to time out, when a claimed end would be taken.
    AdvanceTogether(party_.All(), 30);
    EXPECT_TRUE(AgreeOnTable(party_.All()));
    for (Driver* device : party_.All()) {
        EXPECT_EQ(CountResults(*device, "Won") + CountResults(*device, "Lose"), 0);
    }
}

TEST_F(HostilePeerTest, ATakeOverBySomebodyWhoseTurnABotPlayedCountsOnEveryDevice) {
    // The master plays the silent seat, which stays the bot's until its next turn.
    PlayUntil(party_.All(),
              [&] { return party_[0].State()["match"]["active"] != SeatOfInsider(); });
    insider_.Publish(Envelope("G", "M", Wire::object()));
    AdvanceTogether(party_.All(), 0.5);
    // Each device marks in the seat list that comes with a state whom it takes for the master. The
    // one that has sent no list yet is asked first, so that a list heard is the one asked for.
    std::vector<Wire> players(players_.begin(), players_.end());
    std::ranges::sort(players, std::less<>(), [&](const Wire& player) {
        return std::ranges::count(insider_.Senders("G", "P"), player);
    });
    for (const Wire& player : players) {
        const size_t heard = insider_.Senders("G", "P").size();
        insider_.Tell(player, Envelope("Q", "E", {{"c", "-1"}}));
        if (heard < players.size()) {
            Await([&] { return insider_.Senders("G", "P").size() > heard ? Wire(1) : Wire(); });
        } else {
            AdvanceTogether(party_.All(), 3);
        }
        EXPECT_TRUE(insider_.Heard("G", "P")[SeatOfInsider()].contains("M")) << player;
    }
}

TEST(HostileStranger, CannotLeadASearchIntoARoomOfTheirOwn) {
    ServerProcess server;
    Party party(server.Url(), 1);
    Peer stranger(server.Url(), "the-secret-of-a-peer-outside-the-room");
    Peer scout(server.Url(), "the-secret-of-a-peer-inside-the-room");
    SearchQuickMatch(party[0], "Classic", "Players4");
    const Wire player = scout.Join("RandomMatchMaking_1_010")[0];
    for (const char* kind : {"J", "L"}) stranger.Tell(player, Envelope("R", kind, {{"R", kind}}));
    party[0].Advance(1);
    for (const char* room : {"J", "L"}) EXPECT_EQ(stranger.Join(room).size(), 1) << room;
}

/// A stranger behind the table of a quick match for two, in a channel that it made without a limit,
/// waits for the name of the match's room and takes that room first: with room for itself only, or
/// with no limit.
class RoomTaker : public testing::TestWithParam<int> {};

TEST_P(RoomTaker, NeverHearsTheRoomAndThePlayersMeet) {
    ServerProcess server;
    Party party(server.Url(), 2);
    Peer stranger(server.Url(), "the-secret-of-a-peer-outside-the-room");
    const std::string channel = "RandomMatchMaking_1_000";
    stranger.Join(channel);
    SearchQuickMatch(party[0]);
    // It steps aside for the first player and comes back after the second, behind their table.
    WaitTogether(
        party.All(), [&] { return !stranger.Arrivals().empty(); }, 10, "the first");
    stranger.Leave();
    SearchQuickMatch(party[1]);
    AdvanceTogether(party.All(), 0.2);
    EXPECT_EQ(stranger.Join(channel).size(), 3u);
    bool hasTaken = false;
    WaitTogether(
        party.All(),
        [&] {
            for (const char* type : {"G", "R"}) {
                const Wire command = stranger.Heard(type, "L");
                if (!hasTaken && command.is_object() && command.contains("R")) {
                    stranger.Join(command["R"], GetParam());
                    hasTaken = true;
                }
            }
            return AgreeOnTable(party.All());
        },
        30, "one match");
    EXPECT_FALSE(hasTaken);
}

INSTANTIATE_TEST_SUITE_P(Strangers, RoomTaker, testing::Values(1, 0), [](const auto& info) {
    return info.param ? "ForItself" : "WithoutALimit";
});

/// What a stranger does who reached the channel of a quick match before anybody else.
struct Squatter {
    const char* name;
    /// Players2 is a quick match's search, Team2v2 one that first finds a partner.
    const char* seating;
    /// Of the channel that it makes; 0 is none.
    int limit;
    /// Gives its details to whoever asks, and so passes for a player.
    bool answers;
    /// Sends the commands that only the leader of a search may send.
    bool forges;
    bool leavesEarly;
};

class SquattedSearch : public testing::TestWithParam<Squatter> {
protected:
    /// One step of the stranger's doings.
    void Act(Peer& stranger, double elapsed) {
        const Squatter& squatter = GetParam();
        const Wire players = stranger.Arrivals();
        if (squatter.leavesEarly && elapsed >= 5 && !hasLeft_) {
            stranger.Leave();
            hasLeft_ = true;
        }
        // What it says about itself is a player's own profile, which the player gives to anybody.
        if (!players.empty() && !hasAsked_) {
            stranger.Tell(players[0], Envelope("Q", "D", nullptr));
            hasAsked_ = true;
        }
        const Wire profile = stranger.Heard("R", "D");
        if (profile.is_null()) return;
        const Wire askers = stranger.Senders("Q", "D");
        for (; squatter.answers && answered_ < askers.size(); ++answered_)
            stranger.Tell(askers[answered_], Envelope("R", "D", profile));
        if (squatter.forges && elapsed >= nextForgery_) {
            nextForgery_ += 1;
            const Wire room = {{"R", "squatted"}};
            Wire seats = {profile, profile};
            seats[0].update({{"I", stranger.Id()}, {"B", false}, {"M", "1"}});
            seats[1].update({{"I", players.back()}, {"B", false}});
            stranger.Publish(Envelope("G", "C", Wire::object()));
            stranger.Publish(Envelope("G", "P", seats));
            stranger.Publish(Envelope("G", "L", room));
            stranger.Publish(Envelope("G", "J", room));
            stranger.Publish(Envelope("G", "T", Wire::object()));
            for (const Wire& player : players) {
                stranger.Tell(player, Envelope("R", "L", room));
                stranger.Tell(player, Envelope("R", "J", room));
            }
        }
    }

    size_t answered_ = 0;
    bool hasAsked_ = false, hasLeft_ = false;
    double nextForgery_ = 0;
};

TEST_P(SquattedSearch, LeavesTwoPlayersWhoMeetEachOther) {
    ServerProcess server;
    Party party(server.Url(), 2);
    Peer stranger(server.Url(), "the-secret-of-a-peer-outside-the-room");
    // Sits in the room that the stranger's commands name, and sees who follows them.
    Peer lure(server.Url(), "the-secret-of-a-peer-in-the-squatted-room");
    lure.Join("squatted");
    const std::string seating = GetParam().seating;
    const bool isTeam = seating == "Team2v2";
    stranger.Join(isTeam ? "RandomTeamMaking_1_1_020" : "RandomMatchMaking_1_000",
                  GetParam().limit);
    for (Driver* device : party.All()) SearchQuickMatch(*device, "Classic", seating);
    double elapsed = 0;
    WaitTogether(
        party.All(),
        [&] {
            Act(stranger, elapsed += 0.1);
            return !TableOf(party[0]).is_null() && !TableOf(party[1]).is_null();
        },
        40, "both matches");
    EXPECT_TRUE(AgreeOnTable(party.All()));
    // A table that fills, in whatever channel, ends the search at once: before one that runs its
    // 20 s, a second for the last details and 3 s of showing the table could deal.
    if (!isTeam) {
        EXPECT_LT(elapsed, 22);
    }
    // Only a leader's commands move a player, and one who never answered leads nobody.
    if (!GetParam().answers) {
        EXPECT_TRUE(lure.Arrivals().empty()) << lure.Arrivals();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strangers, SquattedSearch,
    testing::Values(Squatter{"Silent", "Players2", 0, false, false, false},
                    Squatter{"SilentWithALimit", "Players2", 2, false, false, false},
                    Squatter{"Forging", "Players2", 0, false, true, false},
                    Squatter{"ForgingWithALimit", "Players2", 2, false, true, false},
                    Squatter{"Leaving", "Players2", 0, false, false, true},
                    Squatter{"PassingForAPlayer", "Players2", 0, true, false, false},
                    Squatter{"PassingForAPlayerWithALimit", "Players2", 2, true, false, false},
                    Squatter{"PassingForAPlayerAndForging", "Players2", 0, true, true, false},
                    Squatter{"SilentBeforeATeam", "Team2v2", 0, false, false, false},
                    Squatter{"ForgingBeforeATeam", "Team2v2", 0, false, true, false},
                    Squatter{"PassingForAPlayerBeforeATeam", "Team2v2", 0, true, false, false},
                    Squatter{"PassingForAPlayerAndForgingBeforeATeam", "Team2v2", 0, true, true,
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A crowd of one mode, behind a stranger who made the first channel without a limit.
class CrowdedSearch : public SquattedSearch {};

TEST_P(CrowdedSearch, SeatsEveryoneWithHumansWhereTheirNumberAllows) {
    ServerProcess server;
    const std::string seating = GetParam().seating;
    // Five for tables of two leaves one to play bots; four fill a table of four.
    const bool isPairs = seating == "Players2";
    Party party(server.Url(), isPairs ? 5 : 4);
    Peer stranger(server.Url(), "the-secret-of-a-peer-outside-the-room");
    stranger.Join(isPairs ? "RandomMatchMaking_1_000" : "RandomMatchMaking_1_010",
                  GetParam().limit);
    for (Driver* device : party.All()) SearchQuickMatch(*device, "Classic", seating);
    double elapsed = 0;
    WaitTogether(
        party.All(),
        [&] {
            Act(stranger, elapsed += 0.1);
            return party.Everybody([](Driver& device) { return !TableOf(device).is_null(); });
        },
        45, "every match");
    int sharedTables = 0;
    for (Driver* one : party.All()) {
        for (Driver* other : party.All())
            sharedTables += one != other && AgreeOnTable({one, other});
    }
    EXPECT_EQ(sharedTables, isPairs ? 2 * 2 : 4 * 3);
}

INSTANTIATE_TEST_SUITE_P(
    Strangers, CrowdedSearch,
    testing::Values(Squatter{"Silent", "Players2", 0, false, false, false},
                    Squatter{"PassingForAPlayer", "Players2", 0, true, false, false},
                    Squatter{"PassingForAPlayerAndForging", "Players2", 0, true, true, false},
                    Squatter{"PassingForAPlayerAtATableOfFour", "Players4", 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostilePeerTest, OneInsideTheRoomCrashesNobody) {
    const std::vector<Wire> repertoire = Repertoire();
    Wire impossible = NextRecord();
    impossible["p"] = {"-4", "-4", "-4"};
    insider_.Publish(Envelope("G", "E", impossible));
    AdvanceTogether(party_.All(), 3);
    EXPECT_EQ(TableOf(party_[0])["hands"][0].size(), 11u);

    int sent = 0;
    for (const Wire& sound : repertoire) {
        for (const Wire& message : Mutations(sound)) {
            if (sound["T"] == "G") {
                insider_.Publish(message);
            } else {
                for (const Wire& player : players_) insider_.Tell(player, message);
            }
            if (++sent % 25 == 0) AdvanceTogether(party_.All(), 0.1);
        }
    }
    AdvanceTogether(party_.All(), 30);
    WaitTogether(party_.All(), [&] { return AgreeOnTable(party_.All()); });
}

}  // namespace
}  // namespace orvane::test
