/*
 * Builds room records from short strings and checks how they are stored, read back, timed and
 * edited. The functions in `room_edits` take a snapshot of a stored document, an empty one
 * standing for a document that does not exist, and answer with an edit. `Outcome` folds that edit
 * into a single JSON value, so a test compares the whole new document and not just the field it
 * has in mind. The lobby's document lists entries under "LBS", and each room has a fuller document
 * of its own, so joining and leaving are tested once for either.
 */
#include "foundation/clock/ServerDataTimeHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using room_edits::Edit;
using enum PublicRoomPlayStatus;

class RoomRecords : public GameTest {
protected:
    static QDateTime At(qint64 millis) { return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC); }

    /// One letter of `ids` for each slot, and a blank for a free one.
    static PublicRoomData Room(const QString& name, const QString& ids, qint64 created = 1000) {
        PublicRoomData room;
        room.RoomName = name;
        room.StartTime = At(created);
        room.GameType = "020";
        for (int slot = 0; slot < ids.size(); ++slot) {
            // "a  d" seats a in slot 0 and d in slot 3, and leaves slots 1 and 2 out altogether.
            if (ids[slot] == ' ') continue;
            // The seats share one profile and differ only in the id, so two rooms made from the
            // same letters compare equal.
            room.Players[slot] = PlayerInfoWithToken::Local();
            room.Players[slot].UserId = ids[slot];
        }
        return room;
    }

    static Json Lobby(const QList<PublicRoomData>& rooms) {
        Json entries = Json::array();
        for (const PublicRoomData& room : rooms) {
            // Goes through `PublicRoomInfo`, because the lobby holds that shorter form and not the
            // room's own document.
            entries.push_back(PublicRoomInfo(room).ToDictionary());
        }
        return {{"LBS", entries}};
    }

    static DocumentSnapshot Stored(const Json& data) { return {true, data}; }
    /// "refused", "deserted", "unchanged" or the new document.
    static Json Outcome(const Edit& edit) {
        // A refusal must not carry a document. The second text matches no expectation, so such an
        // edit fails whichever test meets it.
        if (!edit.ok) return edit.document ? "refused, but written" : "refused";
        return edit.document.value_or(edit.isDeserted ? "deserted" : "unchanged");
    }
};

TEST_F(RoomRecords, AreStoredUnderShortKeysAndReadWarily) {
    // Compares text, which pins the order of the keys and the numbers written as strings. An empty
    // room has no keys for players, winners or collectors.
    EXPECT_EQ(Room("r", "").ToDictionary().dump(),
              R"({"N":"r","T":"","R":"100","E":"0","S":"1000","G":"020","Z":"0"})");
    Json stored = Room("r", "a  d").ToDictionary();
    stored.update({{"Z", "2"}, {"W", {"1", "3"}}, {"C", {"3"}}});
    EXPECT_EQ(PublicRoomData::FromDictionary(stored).value().ToDictionary(), stored);

    // In a merge patch null removes a key, so {"N":null} stands for a missing name, and a patch
    // that is no object, such as 7, replaces the whole document. `stored` is captured by
    // reference, so later changes to it are seen here too.
    const auto readWith = [&](const char* patch) {
        Json changed = stored;
        changed.merge_patch(Json::parse(patch));
        return PublicRoomData::FromDictionary(changed);
    };
    // A collector listed twice is read once: 1, 1, 3 becomes 1, 3.
    EXPECT_EQ(readWith(R"({"C":["1","1","3"]})").value().Collectors, (QList{1, 3}));
    EXPECT_EQ(readWith(R"({"T":null,"P":null,"Z":null})").value().Status, NotStarted);
    // Each patch spoils one field, and one bad field is enough to refuse the record. The name
    // "rooms_lobby" is refused because it is the lobby's own document.
    for (const char* fault :
         {R"({"N":null})", R"({"N":"rooms_lobby"})", R"({"N":"a/b"})", R"({"R":"x"})",
          R"({"E":"-5"})", R"({"S":"-1"})", R"({"S":"9000000000000000000"})", R"({"G":null})",
          R"({"Z":"3"})", R"({"C":["x"]})", R"({"P":[]})", R"({"P":{"0":{"I":null}}})",
          R"({"P":{"0":{"P":7}}})", "7"}) {
        EXPECT_FALSE(readWith(fault)) << fault;
    }
    const std::string longId(129, 'i');
    EXPECT_FALSE(readWith(("{\"N\":\"" + longId + "\"}").c_str()));
    EXPECT_FALSE(readWith(("{\"P\":{\"0\":{\"I\":\"" + longId + "\"}}}").c_str()));

    // Whatever the creator and the members typed is kept as long as the game lets one type it.
    Json typed = stored;
    // Too long a title is cut to the limit, not refused.
    typed["T"] = std::string(2 * PublicRoomInfo::kLongestTitle, 'T');
    // The fox takes two UTF-16 units in a `QString`. Repeated `kLongestName` times it is twice as
    // long as allowed, and the cut leaves half as many whole foxes.
    typed["P"]["0"]["P"]["N"] = QString("🦊").repeated(ProfileInfo::kLongestName).toStdString();
    const PublicRoomData read = PublicRoomData::FromDictionary(typed).value();
    EXPECT_EQ(read.Title, QString(PublicRoomInfo::kLongestTitle, 'T'));
    EXPECT_EQ(read.Players[0].Profile.name,
              QString("🦊").repeated(ProfileInfo::kLongestName / 2));

    // Slots run from 0 to 3, so a fifth seat makes the record unreadable even though the seat
    // itself is well formed.
    stored["P"]["4"] = stored["P"]["0"];
    EXPECT_FALSE(readWith("{}"));
}

TEST_F(RoomRecords, KnowWhereTheyStandOnTheCountdown) {
    // The start falls at an age of 3'599'000 ms. At 3'569'000 the room is 30 seconds away and
    // near, a millisecond earlier it is not, though both read 30. At 3'609'700 it is 10.7 seconds
    // late, which is cut toward zero to -10. Joining is still possible then, but no longer at 30
    // seconds late.
    const struct {
        qint64 ageMillis;
        bool isNear, isExpired, canBeJoined;
        int secondsLeft;
    } cases[] = {{3'568'999, false, false, true, 30},
                 {3'569'000, true, false, true, 30},
                 {3'599'000, true, true, true, 0},
                 {3'609'700, true, true, true, -10},
                 {3'629'000, true, true, false, -30}};
    const qint64 now = ServerDataTimeHandler::Instance->Now().toMSecsSinceEpoch();
    for (const auto& [age, isNear, isExpired, canBeJoined, secondsLeft] : cases) {
        const PublicRoomData room = Room("r", "a", now - age);
        EXPECT_EQ(std::tuple(room.IsNearToStart(), room.IsExpired(), room.CanBeJoined(),
                             room.SecondsLeftToStart()),
                  std::tuple(isNear, isExpired, canBeJoined, secondsLeft))
            << age;
    }
}

TEST_F(RoomRecords, TheLobbyGivesASlotOnceAndDropsWhatIsStale) {
    using namespace room_edits;
    const PublicRoomData mine = Room("r", "a"), other = Room("s", "x");
    Json listed = Lobby({Room("old", "x", 999), mine, other});
    // Junk goes in front of the good entries. It must neither stop the reading nor survive in a
    // rewritten list, although one piece bears the name of a real room.
    for (const Json& junk : {Json(7), Json{{"N", "r"}, {"S", "soon"}}}) {
        listed["LBS"].insert(listed["LBS"].begin(), junk);
    }
    const DocumentSnapshot lobby = Stored(listed);
    // The limit is inclusive: rooms created at 1000 stay, and "old", created at 999, goes with the
    // next write.
    const QDateTime oldest = At(1000);

    EXPECT_EQ(Outcome(JoinLobby({}, mine, 0, oldest)), Lobby({mine}));
    EXPECT_EQ(Outcome(JoinLobby(lobby, Room("r", "b"), 0, oldest)), "refused");
    // Only the joiner's own seat is taken from its copy, which may be out of date.
    EXPECT_EQ(Outcome(JoinLobby(lobby, Room("r", " zb"), 2, oldest)),
              Lobby({Room("r", "a b"), other}));
    // A room the lobby does not know is added at the end with all its players, not only the
    // joiner.
    EXPECT_EQ(Outcome(JoinLobby(lobby, Room("t", "yb"), 1, oldest)),
              Lobby({mine, other, Room("t", "yb")}));

    EXPECT_EQ(Outcome(LeaveLobby({}, "r", {"a"}, oldest)), "unchanged");
    // A member may go by several ids, and one match is enough. Nobody is left in "r", so its entry
    // goes too.
    EXPECT_EQ(Outcome(LeaveLobby(lobby, "r", {"z", "a"}, oldest)), Lobby({other}));
    // Nobody called a sits in "s", but the list is written all the same because stale entries fall
    // out of it.
    EXPECT_EQ(Outcome(LeaveLobby(lobby, "s", {"a"}, oldest)), Lobby({mine, other}));
    EXPECT_EQ(Outcome(LeaveLobby(Stored(Lobby({Room("r", "ab")})), "r", {"b"}, oldest)),
              Lobby({mine}));

    EXPECT_EQ(Outcome(RemoveLobby(Stored(Lobby({mine, other})), "r")), Lobby({other}));
    EXPECT_EQ(Outcome(RemoveLobby(Stored({{"LBS", 7}}), "r")), "unchanged");
}

TEST_F(RoomRecords, ARoomKeepsItsFirstResultAndGoesWithItsLastMember) {
    using namespace room_edits;
    const Json alone = Room("r", "a").ToDictionary(), pair = Room("r", "ab").ToDictionary();
    EXPECT_EQ(Outcome(JoinRoom({}, Room("r", "ab"), 1)), pair);
    EXPECT_EQ(Outcome(JoinRoom(Stored(alone), Room("r", "zb"), 1)), pair);
    EXPECT_EQ(Outcome(JoinRoom(Stored(pair), Room("r", "ac"), 1)), "refused");
    EXPECT_EQ(Outcome(JoinRoom(Stored(alone), Room("r", "ab"), -1)), "refused");
    // A stored room that cannot be read is refused and not overwritten.
    EXPECT_EQ(Outcome(JoinRoom(Stored({{"P", 7}}), Room("r", "ab"), 1)), "refused");
    EXPECT_EQ(Outcome(LeaveRoom(Stored(pair), {"b"})), alone);
    // There is no new document here: the edit only says that the room has no members left.
    EXPECT_EQ(Outcome(LeaveRoom(Stored(alone), {"a"})), "deserted");

    // A result for a room that is gone must not bring the room back.
    EXPECT_EQ(Outcome(UpdateRoom({}, Finished, {0, 2}, 0)), "unchanged");
    const Json started = Outcome(UpdateRoom(Stored(pair), Started, {}, -1));
    EXPECT_EQ(Outcome(UpdateRoom(Stored(started), Started, {}, -1)), "unchanged");
    Json finished = Outcome(UpdateRoom(Stored(started), Finished, {0, 2}, 0));
    // Reports other winners twice for collector 1. The first winners, 0 and 2, stay, and the
    // collector is added once.
    for (const int collector : {1, 1}) {
        finished = Outcome(UpdateRoom(Stored(finished), Finished, {1, 3}, collector));
    }
    EXPECT_EQ(finished["W"], Json::array({"0", "2"}));
    EXPECT_EQ(finished["C"], Json::array({"0", "1"}));
    // Starting a finished room again drops its winners and collectors, which is how a rematch
    // reuses it.
    EXPECT_EQ(Outcome(UpdateRoom(Stored(finished), Started, {}, -1)), started);
}

}  // namespace
}  // namespace orvane::test
