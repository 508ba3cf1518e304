// Who leads a search in a matchmaking channel, and who is the master of a room. Anybody may enter a
// matchmaking channel, first, unasked and with no limit, and then stay silent or send whatever it
// likes. So a search counts only the first members of the channel, as many as its match seats, in
// the channel's one order of arrival for all; the lead goes to the first of them who has answered;
// and one who does not answer in time, or who leads and seats nobody, holds a seat that will never
// play, which sends the search on to the next channel.

#include "multiplayer/Envelope.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/RoomType.h"
#include "platform/cloud/ServerCalls.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace orvane {
namespace {

using namespace envelope;

/// A player's device answers an ask for its details within a frame or two of getting it.
constexpr double kSecondsForAnswer = 3;
/// Longer than others take to give up a channel whose table never answers or whose leader leads
/// nobody, and to come on to this one.
constexpr double kSecondsAlone = 10;
/// Of those who left the table, how many are remembered with whoever was before them.
constexpr qsizetype kMostGone = 8;
/// The table's seats wait 15 s in the match's room for whoever has not come: the room is named
/// again to them this often, for this long, so that one back from a short cut can still take it.
constexpr double kSecondsBetweenOffers = 2, kSecondsOfOffers = 12;
/// How long a table that this device lost, with the connection or for a member who kept it
/// waiting, still counts: about a search's time.
constexpr double kSecondsForLostTable = 20;

}  // namespace

void MultiplayerHandler::SetMaster(const QString& userId) {
    if (master_ == userId) return;
    master_ = userId;
    Log::Info("Master is: " + (userId.isEmpty() ? QString("unknown") : userId));
}

void MultiplayerHandler::ChooseMasterAmong(const QStringList& players) {
    eligibleMasters_ = players;
    SetMaster(FirstEligibleMaster());
}

QString MultiplayerHandler::FirstEligibleMaster() const {
    for (const QString& member : PlayersInRoom()) {
        if (eligibleMasters_.isEmpty() || eligibleMasters_.contains(member)) return member;
    }
    return {};
}

void MultiplayerHandler::ChooseMasterAfter(const QString& leaver) {
    // Whoever came as a search was ending has heard of no master, and is left behind without one.
    if ((leaver != master_ && !master_.isEmpty()) || PlayersInRoom().isEmpty()) return;
    SetMaster(FirstEligibleMaster());
}

bool MultiplayerHandler::MayLead(const QString& sender) const {
    if (sender.isEmpty()) return false;
    if (sender == UserId || IsLostLeader(sender)) return true;
    if (IsInSearchChannel()) return sender == SearchLeader() || sender == search_.followed;
    return !master_.isEmpty() && sender == master_;
}

bool MultiplayerHandler::IsLostLeader(const QString& sender) const {
    return lost_.leaders.contains(sender) && Time::Real() - lost_.at < kSecondsForLostTable;
}

void MultiplayerHandler::LoseConnection() {
    // The leader's command may have been on its way, and the leader gone with the others; each
    // try to connect again that fails tells of a loss too, out of any channel by then.
    QStringList leaders;
    for (auto gone = search_.gone.cbegin(); gone != search_.gone.cend(); ++gone) {
        if (IsLeaderAmongWhenGone(gone.key(), gone.value())) leaders.append(gone.key());
    }
    // The members of the channel are gone with the connection: the table as last seen tells.
    const QString tableLeader = IsInSearchChannel() ? LeaderAmong(search_.table) : QString();
    for (const QString& leader : {tableLeader, search_.followed}) {
        if (!leader.isEmpty() && leader != UserId) leaders.append(leader);
    }
    if (IsInSearchChannel() && !leaders.isEmpty()) lost_ = {.leaders = leaders, .at = Time::Real()};
    // The room would have handed this device its own load command back, and the others follow it.
    if (!ownLoad_.is_null()) TakeCommand(V_LoadScene, UserId, std::exchange(ownLoad_, nullptr));
    OnMultiplayerDisconnected();
}

void MultiplayerHandler::GiveUpSearchTable() {
    if (!IsInSearchChannel()) return;
    // Each device gives up a silent member, or a leader that is slow to end the search, by its
    // own clock. One that was only busy for a moment speaks again a little later: the others of
    // the table, who gave it up at the same moment or not at all, are still where it is.
    QStringList silent;
    for (const QString& member : PlayersInRoom().mid(0, search_.seats)) {
        if (member == UserId || search_.misled.contains(member)) continue;
        const bool isOverdue =
            !search_.answered.contains(member) &&
            Time::Real() - search_.asked.value(member, Time::Real()) >= kSecondsForAnswer;
        if (search_.deposed.contains(member) || isOverdue) silent.append(member);
    }
    if (!silent.isEmpty() && !givenUp_.hasReturned)
        givenUp_ = {.silent = silent, .at = Time::Real()};
}

bool MultiplayerHandler::IsLeaderAmongWhenGone(const QString& member,
                                               const QStringList& before) const {
    const QStringList members = PlayersInRoom();
    QStringList table;
    for (const QString& other : before) {
        if (members.contains(other)) table.append(other);
    }
    table.append(member);
    return LeaderAmong(table) == member;
}

bool MultiplayerHandler::MaySeat(const QString& sender, const Json& seatList) const {
    if (IsInSearchChannel() || !master_.isEmpty()) return MayLead(sender);
    // A newcomer learns from the seat list who the master is: only that one may send it.
    if (!eligibleMasters_.isEmpty() && !eligibleMasters_.contains(sender)) return false;
    if (!seatList.is_array()) return false;
    for (const Json& seat : seatList) {
        if (json::Field(seat, "I") == Json(sender)) return json::Field(seat, "M").is_string();
    }
    return false;
}

bool MultiplayerHandler::MayTakeOver(const QString& sender) const {
    if (!eligibleMasters_.isEmpty()) return eligibleMasters_.contains(sender);
    // Not whether its seat is a bot's just now: each device times seats out by its own clock, and
    // all must take the same changes, so that the latest in the room's order is everybody's master.
    return std::ranges::any_of(MultiplayerDataController::Instance->OnlinePlayers,
                               [&sender](const OnlineSeat& seat) {
                                   return seat->userId == sender && seat->BelongsToPerson();
                               });
}

void MultiplayerHandler::BeginSearchIn(const QString& channel, int seats) {
    // Whoever led nobody in one channel of this search stays deposed in the next; one who was
    // merely slow to end it is given the lead again.
    search_ = {.channel = channel, .seats = seats, .misled = search_.misled};
    AskSearchTable();
}

void MultiplayerHandler::AskSearchTable() {
    if (!IsInSearchChannel()) return;
    const bool isAlone = PlayersInRoom().size() <= 1;
    if (!isAlone) search_.aloneSince = -1;
    if (isAlone && search_.aloneSince < 0) search_.aloneSince = Time::Real();
    const QStringList members = PlayersInRoom(), table = members.mid(0, search_.seats);
    // A leader's command to each player may come after the news that it has left for its match:
    // who was before it then still decides whether it may lead.
    for (qsizetype at = 0; at < search_.table.size(); ++at) {
        const QString& member = search_.table[at];
        if (members.contains(member)) continue;
        // Only a few: a table that strangers keep leaving must not grow this.
        if (search_.gone.size() >= kMostGone && !search_.gone.contains(member))
            search_.gone.erase(search_.gone.begin());
        search_.gone[member] = search_.table.mid(0, at);
    }
    // One who has left and comes back, after a cut say, is asked again, and its answer then ends
    // the search of a full table as the first did.
    for (const QString& member : members) {
        if (!search_.gone.remove(member)) continue;
        search_.asked.remove(member);
        search_.answered.remove(member);
    }
    search_.table = table;
    // Those further back play no part here, however many come and go.
    for (const QString& member : PlayersInRoom().mid(0, search_.seats)) {
        if (member == UserId || search_.asked.contains(member)) continue;
        search_.asked[member] = Time::Real();
        AskUserDetails(member);
    }
}

void MultiplayerHandler::NoteSearchAnswer(const QString& sender) {
    if (!IsInSearchChannel()) return;
    // Answers count only in the channel that they were given in: from its members, and from one
    // of its table who was asked here and has left since, whose answer a slow link held back
    // past the news of its leaving, and whose command may wait for it.
    const bool isGoneFromTable = search_.gone.contains(sender) && search_.asked.contains(sender);
    if (IsRoomMember(sender) || isGoneFromTable) {
        search_.answered.insert(sender);
        return FollowHeldCommand();
    }
    // One who kept the table waiting was only busy: back to it, once, unless this table is full.
    if (!IsGivenUpAndBack(sender)) return;
    givenUp_ = {.hasReturned = true};
    Log::Info("Back to the table of one who was busy: " + sender);
    ReturnToGivenUpChannel();
}

bool MultiplayerHandler::IsGivenUpAndBack(const QString& sender) const {
    return givenUp_.silent.contains(sender) && !givenUp_.hasReturned &&
           Time::Real() - givenUp_.at < kSecondsForLostTable && PlayersHeard() < search_.seats;
}

QString MultiplayerHandler::SearchLeader() const {
    if (!IsInSearchChannel()) return {};
    return LeaderAmong(PlayersInRoom().mid(0, search_.seats));
}

QString MultiplayerHandler::LeaderAmong(const QStringList& table) const {
    for (const QString& member : table) {
        if (member == UserId) return member;
        if (IsDeposed(member)) continue;
        if (search_.answered.contains(member)) return member;
        const double asked = search_.asked.value(member, Time::Real());
        if (Time::Real() - asked < kSecondsForAnswer) return {};
    }
    return {};
}

int MultiplayerHandler::PlayersHeard() const {
    if (!IsInSearchChannel()) return 0;
    const QStringList table = PlayersInRoom().mid(0, search_.seats);
    return int(std::ranges::count_if(table, [this](const QString& member) {
        return member == UserId || (search_.answered.contains(member) && !IsDeposed(member));
    }));
}

bool MultiplayerHandler::IsSearchAlone() const {
    return IsInSearchChannel() && search_.aloneSince >= 0 &&
           Time::Real() - search_.aloneSince >= kSecondsAlone;
}

bool MultiplayerHandler::IsSearchStuck() const {
    if (!IsInSearchChannel()) return false;
    if (IsSearchAlone()) return true;
    const QStringList table = PlayersInRoom().mid(0, search_.seats);
    if (!table.contains(UserId)) return true;
    for (const QString& member : table) {
        if (IsDeposed(member)) return true;
        if (member == UserId || search_.answered.contains(member)) continue;
        if (Time::Real() - search_.asked.value(member, Time::Real()) >= kSecondsForAnswer) {
            return true;
        }
    }
    return false;
}

void MultiplayerHandler::DeposeSearchLeader(const QString& leader, bool forTheSearch) {
    if (leader.isEmpty() || leader == UserId) return;
    Log::Info((forTheSearch ? "The search's leader seated nobody: "
                            : "The search's leader did not end it in time: ") +
              leader);
    (forTheSearch ? search_.misled : search_.deposed).insert(leader);
    FollowHeldCommand();
}

bool MultiplayerHandler::IsSearchBarred() const {
    if (!IsInSearchChannel()) return false;
    const QStringList table = PlayersInRoom().mid(0, search_.seats);
    return !table.contains(UserId) || std::ranges::any_of(table, [this](const QString& member) {
        return search_.misled.contains(member);
    });
}

void MultiplayerHandler::LeadSearchInto(const char* kind, const QString& room) {
    const bool isLoad = std::string_view(kind) == V_LoadScene;
    // Only those who have answered: a silent member of the table may be anybody.
    QStringList led;
    for (const QString& member : PlayersInRoom().mid(0, search_.seats)) {
        if (member != UserId && !IsDeposed(member) && search_.answered.contains(member))
            led.append(member);
    }
    led_ = isLoad ? led : QStringList();
    const Json command = isLoad ? LoadCommand(room) : Json{{"R", room}};
    for (const QString& member : led) RespondUser(member, kind, command);
    TakeTheLead();
    ownCommand_ = After(Seconds(0), [this, kind, command] {
        Json own = command;
        own["I"] = UserId;
        TakeCommand(kind, UserId, own);
    });
    // A host of the other pair that lost the room's name with a cut is named it again, as anybody
    // led to the match is.
    offeringRoom_ = StartRoutine(OfferRoomAgain(kind, command, led));
}

Json MultiplayerHandler::LoadCommand(const QString& room) const {
    Json players = Json::array({UserId});
    for (const QString& player : led_) players.push_back(player);
    return {{"R", room}, {"P", players}};
}

void MultiplayerHandler::FollowInto(const Json& command) {
    const QString leader = JsonReader(command).Text("I");
    SetMaster(leader);
    // A list that does not name this device, or that no table holds, says nothing.
    const Json& named = json::Field(command, "P");
    // Longer than a table, it is not read at all.
    const bool fits = named.is_array() && named.size() <= size_t(RoomType::Current().SeatCount());
    QStringList players;
    for (const Json& player : fits ? named : Json::array()) {
        const QString id = json::AsText(player).value_or(QString());
        if (server_calls::IsName(id) && !players.contains(id)) players.append(id);
    }
    const bool isSound = players.contains(UserId) && players.contains(leader) &&
                         players.size() <= RoomType::Current().SeatCount();
    led_ = isSound ? players : QStringList();
    led_.removeAll(UserId);
}

void MultiplayerHandler::LeadPartnerInto(const QString& room, const QString& partner) {
    const Json command{{"R", room}};
    RespondUser(partner, V_JoinRoom, command);
    // A partner cut off as the pair formed, or as it is named the room, hears of neither.
    offeringRoom_ = StartRoutine(OfferRoomAgain(V_JoinRoom, command, {partner}));
}

Routine MultiplayerHandler::OfferRoomAgain(const char* kind, Json command, QStringList players) {
    const QString room = JsonReader(command).Text("R");
    bool wasIn = false;
    for (double offered = 0; offered < kSecondsOfOffers; offered += kSecondsBetweenOffers) {
        AWAIT(Seconds(kSecondsBetweenOffers));
        // Gone from the room: whoever leads it now does this.
        if (wasIn && RoomName != room) co_return;
        wasIn = RoomName == room;
        for (const QString& player : players) {
            if (wasIn && !PlayersInRoom().contains(player)) RespondUser(player, kind, command);
        }
    }
}

void MultiplayerHandler::LeadRoomInto(const QString& room, const QString& partner) {
    // A room that holds the whole table follows its master as one. Of one that does not, another
    // pair's host may lead some away, who would hold seats that are never taken.
    const bool isWhole = IsMaster() && PlayersInRoom().size() >= RoomType::Current().SeatCount();
    led_ = isWhole ? PlayersInRoom() : QStringList();
    led_.removeAll(UserId);
    if (!partner.isEmpty() && !led_.contains(partner)) led_.append(partner);
    const Json command = LoadCommand(room);
    if (!partner.isEmpty()) SendLoadSceneCommand(partner, command);
    SendLoadSceneCommand(command);
    ownLoad_ = command;
    ownLoad_["I"] = UserId;
}

QStringList MultiplayerHandler::PlayersToSeat() const {
    QStringList players = PlayersInRoom();
    for (const QString& player : led_) {
        if (!players.contains(player)) players.append(player);
    }
    return players;
}

void MultiplayerHandler::TakeCommand(const char* kind, const QString& sender, const Json& command) {
    // The leader of a table that this search gave up, busy for a moment as it led it, led the
    // others of that table on, and this device with them.
    const bool mayLead = MayLead(sender);
    const bool isGivenUpLeader = !mayLead && IsInSearchChannel() && IsGivenUpAndBack(sender);
    if (!mayLead && !isGivenUpLeader) {
        HoldCommand(kind, sender, command);
        // Those before its sender may have been deposed already, or have gone.
        return FollowHeldCommand();
    }
    // The leader of the search becomes the master of its match, or of the room where pairs meet.
    // A host lost with the connection, or given up, may only pass its partner the room where it
    // meets the other pair: there the seat list names the master.
    const bool isLoad = std::string_view(kind) == V_LoadScene;
    if (isLoad && sender == UserId) ownLoad_ = nullptr;
    const bool leadsHere = IsInSearchChannel() && (sender == UserId || sender == SearchLeader() ||
                                                   sender == search_.followed);
    const bool isLate = !leadsHere && (IsLostLeader(sender) || isGivenUpLeader);
    if (leadsHere || (isLoad && isLate)) SetMaster(sender);
    if (!isLoad && isLate) SetMaster({});
    if (isGivenUpLeader) {
        Log::Info("Followed the late command of one who was busy: " + sender);
        givenUp_ = {.hasReturned = true};
        search_.followed = sender;
    }
    Follow(kind, command);
    lost_ = {};
}

void MultiplayerHandler::Follow(const char* kind, const Json& command) {
    (std::string_view(kind) == V_LoadScene ? OnLoadSceneEvent : OnJoinRoomEvent)(command);
}

void MultiplayerHandler::HoldCommand(const char* kind, const QString& sender, const Json& command) {
    // Each device deposes a silent leader at its own moment: the next in line may have taken the
    // lead, sent its command and left for its match a little before this device lets the silent
    // one go.
    if (!IsInSearchChannel() || IsDeposed(sender)) return;
    const QStringList table = PlayersInRoom().mid(0, search_.seats);
    const qsizetype at = table.indexOf(sender);
    const QStringList before = at >= 0 ? table.mid(0, at) : search_.gone.value(sender);
    if (at >= 0 || search_.gone.contains(sender))
        search_.held[sender] = {.kind = kind, .command = command, .before = before};
}

void MultiplayerHandler::FollowHeldCommand() {
    if (!IsInSearchChannel()) return;
    for (auto held = search_.held.cbegin(); held != search_.held.cend(); ++held) {
        if (!IsLeaderAmongWhenGone(held.key(), held->before)) continue;
        const Search::Held followed = *held;
        search_.followed = held.key();
        search_.held.clear();
        SetMaster(search_.followed);
        return Follow(followed.kind, followed.command);
    }
}

}  // namespace orvane
