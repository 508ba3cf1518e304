// Who sits where: the master's seating, and how every other device numbers it.

#include "foundation/backend/ServerHandler.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/cloud/ServerCalls.h"
#include "platform/device/DeviceId.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

// Builds the ordered seat list, turns it into JSON for the other devices and reads it back there.
// A seat's position in OnlinePlayers is its server index, while localIndex counts round the table
// from the device's own seat, which is 0. On the sending side the guests are put in table order,
// SeatGuests fills the list and SendSeatList sends it. On the receiving side
// ParseOnlineProfileData checks the list, works out each localIndex and calls
// OnlinePlayersUpdateCallback. Later changes replace or update single entries without moving them,
// since both index conversions rest on the order.
constexpr int kMostSeats = 4;

QStringList UserIdsOf(const OnlineSeats& seats) {
    QStringList ids;
    for (const OnlineSeat& seat : seats) ids.append(seat->userId);
    return ids;
}

/// Empty unless it is a sound list for two or four.
OnlineSeats ReadSeatList(const Json& list) {
    // An empty result stands for a rejected list: one bad entry discards the whole of it, so no
    // half-read seating gets through.
    if (!list.is_array() || (list.size() != 2 && list.size() != kMostSeats)) return {};
    OnlineSeats seats;
    for (const Json& entry : list) {
        auto seat = MultiplayerDataController::GetOnlinePlayerData(entry);
        const auto isBot = json::AsBool(json::Field(entry, "B"));
        if (!seat || !isBot) return {};
        // Only people must have distinct ids. Bots may share one, as several guests with the id
        // "BOT" do.
        if (seat->BelongsToPerson() && UserIdsOf(seats).contains(seat->userId)) return {};
        seat->isBot = *isBot;
        seats.append(std::make_shared<OnlinePlayerData>(*seat));
    }
    return seats;
}

}  // namespace

// Tops the pool up to four and leaves existing bots alone, so repeated calls keep their ids, "B0"
// to "B3", and their guest profiles. It must run before anything indexes BotPlayers.
void MultiplayerDataController::GenerateBotOnlineData() {
    for (int seat = static_cast<int>(BotPlayers.size()); seat < kMostSeats; ++seat) {
        BotPlayers.append(std::make_shared<OnlinePlayerData>(
            OnlinePlayerData{.localIndex = seat,
                             .userId = "B" + QString::number(seat),
                             .isBot = true,
                             .profile = GamePlayProfileHandler::CreateGuestProfile()}));
    }
}

// Seats this device first, at index 0, and the guests after it in the order given, so callers must
// pass them in table order. With three guests, the second one lands on index 2, opposite this
// device.
void MultiplayerDataController::SeatGuests(const QList<LobbySeat>& guests) {
    GenerateBotOnlineData();
    // Until its load command, a leader seats whom it may lead; after it, whom it has led.
    areSeatsTaken_ = isAwaitingDeal_ && !Hub().IsInSearchChannel();
    const QList<LobbySeat> everybody =
        QList<LobbySeat>{{Hub().UserId, ProfileHandler::Instance->Profile}} + guests;
    OnlinePlayers.clear();
    for (const LobbySeat& guest : everybody) {
        const int index = static_cast<int>(OnlinePlayers.size());
        OnlinePlayerData seat{.localIndex = index,
                              .userId = guest.userId,
                              .isBot = guest.userId == "BOT",
                              .profile = guest.profile};
        // An empty id marks a free place, which gets a copy of the pool's bot for that index.
        // Index 0 is left out so that this device never gives its own seat to a bot.
        if (index > 0 && guest.userId.isEmpty()) seat = *BotPlayers[index];
        OnlinePlayers.append(std::make_shared<OnlinePlayerData>(seat));
    }
}

void MultiplayerDataController::SendOnlinePlayerData(const QString& partnerId) {
    GenerateOnlinePlayerData(partnerId);
    SendSeatList();
}

void MultiplayerDataController::SendOnlinePlayerData(const QList<LobbySeat>& lobbySlots) {
    GenerateOnlinePlayerData(lobbySlots);
    SendSeatList();
}

void MultiplayerDataController::SendOnlinePlayerData(const QMap<int, LobbySeat>& roomPlayers,
                                                     int localSlot) {
    GenerateOnlinePlayerData(roomPlayers, localSlot);
    SendSeatList();
}

void MultiplayerDataController::SendSeatList() {
    Hub().SendOnlinePlayersProfiles(GetConvertedOnlineProfileData());
}

void MultiplayerDataController::GenerateOnlinePlayerData(const QString& partnerId) {
    const QStringList players = Hub().PlayersToSeat();
    QList<LobbySeat> guests;
    for (const QString& id : players) {
        // A player whose profile has not arrived is passed over, as there would be nothing to show
        // at the seat.
        if (id == Hub().UserId || !Hub().PlayersData.contains(id)) continue;
        guests.append({id, Hub().PlayersData[id].profile});
    }
    if (HoldsMatchSeats()) return SeatNewcomers(guests);
    // Cuts off surplus players and pads missing ones with empty ids, which SeatGuests turns into
    // bots. One guest at a table for four becomes three entries, two of them empty.
    guests.resize(RoomType::Current().SeatCount() - 1);
    if (guests.size() > 1) {
        // The first to come sits opposite, unless that seat is a partner's.
        guests.swapItemsAt(0, 1);
        // Guests a, b, c are now b, a, c; with c as the partner they become b, c, a, which puts c
        // at index 2. The test for an empty partnerId keeps a padded place from matching and
        // taking the opposite seat.
        const auto partner = std::ranges::find(guests, partnerId, &LobbySeat::userId);
        if (!partnerId.isEmpty() && partner != guests.end()) std::swap(*partner, guests[1]);
    }
    SeatGuests(guests);
}

/// Whoever seats again before the deal, a device that became master while the others were away
/// say, must not seat anew from those who happen to be back: the rest would come back to a list
/// without them, and leave.
bool MultiplayerDataController::HoldsMatchSeats() const {
    return isAwaitingDeal_ && !Hub().IsInSearchChannel() && areSeatsTaken_ && HasCompleteSeats();
}

/// Everybody keeps the seat that the room's list gives; only a bot's seat goes to one who has come.
void MultiplayerDataController::SeatNewcomers(const QList<LobbySeat>& guests) {
    // For seats P, bot, Q, bot and guests Q, R: Q is skipped as already seated, R takes the first
    // bot's seat, and is then skipped in turn because FindSeat sees the updated list. The last bot
    // stays. Guests left over when no bot remains get no seat.
    auto newcomer = guests.begin();
    for (OnlineSeat& seat : OnlinePlayers) {
        while (newcomer != guests.end() && FindSeat(newcomer->userId)) ++newcomer;
        if (seat->BelongsToPerson() || newcomer == guests.end()) continue;
        seat = std::make_shared<OnlinePlayerData>(OnlinePlayerData{.localIndex = seat->localIndex,
                                                                   .userId = newcomer->userId,
                                                                   .profile = newcomer->profile});
    }
}

void MultiplayerDataController::GenerateOnlinePlayerData(const QList<LobbySeat>& lobbySlots) {
    if (RoomType::Current().SeatCount() == 2) return SeatGuests({lobbySlots.value(0)});
    // Slot 0 goes opposite this device and slots 1 and 2 to its sides. A missing slot yields an
    // empty seat, and so a bot.
    SeatGuests({lobbySlots.value(1), lobbySlots.value(0), lobbySlots.value(2)});
}

void MultiplayerDataController::GenerateOnlinePlayerData(const QMap<int, LobbySeat>& roomPlayers,
                                                         int localSlot) {
    QList<LobbySeat> guests;
    for (int seat = 1; seat < kMostSeats; ++seat) {
        // Walks round the table from the seat after this device's: localSlot 2 gives slots 3, 0
        // and 1. Slots absent from the map become bots.
        guests.append(roomPlayers.value((localSlot + seat) % kMostSeats));
    }
    SeatGuests(guests);
}

// The entries go out in server order and carry no localIndex, because each receiver derives its
// own.
Json MultiplayerDataController::GetConvertedOnlineProfileData() const {
    Json list = Json::array();
    for (const OnlineSeat& seat : OnlinePlayers) {
        const Json profile = seat->profile.ToShortDictionary();
        Json entry{{"I", seat->userId}};
        for (const char* key : {"N", "F", "A", "f"}) entry[key] = profile[key];
        entry["B"] = seat->isBot;
        if (seat->userId == Hub().MasterUserId) entry["M"] = "1";
        list.push_back(entry);
    }
    return list;
}

void MultiplayerDataController::ParseOnlineProfileData(const Json& data) {
    const OnlineSeats received = ReadSeatList(data);
    const int count = static_cast<int>(received.size());
    // Compares ids in order, so the same people in other seats count as a different table.
    const bool isKnownTable = UserIdsOf(received) == UserIdsOf(OnlinePlayers);
    // Nobody changes seats once the cards are dealt.
    if (count == 0 || (fullData && !isKnownTable)) return;

    int own = 0;
    // Running downwards leaves the lowest matching index in own. When no entry is this device's,
    // own stays 0 and the numbering follows the server's.
    for (int index = count - 1; index >= 0; --index) {
        if (IsPlayerLocal(received[index].get())) own = index;
    }
    for (int index = 0; index < count; ++index) {
        // With four seats and own at 2, server indexes 0, 1, 2, 3 become local 2, 3, 0, 1. Adding
        // count keeps the left side of the remainder from going negative.
        received[index]->localIndex = (index - own + count) % count;
    }
    if (isKnownTable) {
        UpdateSeats(received);
    } else {
        OnlinePlayers = received;
    }
    // From here on, if this device has to seat the room before the deal, HoldsMatchSeats makes it
    // keep this list.
    areSeatsTaken_ = true;
    Invoke(OnlinePlayersUpdateCallback, OnlinePlayers);
}

/// In place, so that votes, time-outs and absences outlast the list that greets a returning player.
void MultiplayerDataController::UpdateSeats(const OnlineSeats& received) {
    // Requires both lists to have the same ids in the same order, which the caller has checked.
    // The received isBot is not taken over, so a seat's current bot state stands.
    for (qsizetype index = 0; index < received.size(); ++index) {
        OnlinePlayers[index]->profile = received[index]->profile;
        OnlinePlayers[index]->localIndex = received[index]->localIndex;
    }
}

// The localIndex of 0 is provisional: ParseOnlineProfileData sets the real one, and ReadSeatList
// fills in isBot.
std::optional<OnlinePlayerData> MultiplayerDataController::GetOnlinePlayerData(const Json& data) {
    const QString userId = JsonReader(data).Text("I");
    const auto profile = ProfileInfo::FromShortDictionary(data);
    if (!server_calls::IsName(userId) || !profile) return std::nullopt;
    return OnlinePlayerData{.localIndex = 0, .userId = userId, .profile = *profile};
}

bool MultiplayerDataController::IsPlayerLocal(const OnlinePlayerData* seat) {
    const QStringList ownIds{Hub().UserId, ProfileHandler::Instance->Profile.fbId,
                             ServerHandler::Instance->UserId(), DeviceId()};
    // An own id that is unset would equal an empty seat id, hence the test for emptiness first.
    return seat && !seat->userId.isEmpty() && ownIds.contains(seat->userId);
}

bool MultiplayerDataController::HasCompleteSeats() const {
    return OnlinePlayers.size() == RoomType::Current().SeatCount() && IsSeated();
}

// Where seats are kept while people are away, a complete list is enough. Elsewhere this device
// must be connected and every person seated must still be a room member; bots are not asked about.
bool MultiplayerDataController::AreSeatsHeld() const {
    if (!HasCompleteSeats()) return false;
    if (AreSeatsKeptWhileAway()) return true;
    return Hub().IsConnected() && std::ranges::all_of(OnlinePlayers, [](const OnlineSeat& seat) {
               return !seat->BelongsToPerson() || Hub().IsRoomMember(seat->userId);
           });
}

/// A public room's members collect their results later.
bool MultiplayerDataController::AreSeatsKeptWhileAway() {
    const CloudPublicRoomHandler* rooms = CloudPublicRoomHandler::Instance;
    return Hub().IsLan() || (rooms && rooms->IsPlayingInsideRoom());
}

// Bots and this device's own seat do not count as company. WaitForFullGameData relies on this
// before it plays on from its own checkpoint.
bool MultiplayerDataController::IsWithOthers() const {
    return Hub().IsConnected() && std::ranges::any_of(OnlinePlayers, [](const OnlineSeat& seat) {
               return seat->BelongsToPerson() && !IsPlayerLocal(seat.get()) &&
                      Hub().IsUserConnected(seat->userId);
           });
}

bool MultiplayerDataController::IsSeated() const {
    return std::ranges::any_of(OnlinePlayers,
                               [](const OnlineSeat& seat) { return IsPlayerLocal(seat.get()); });
}

// The list is sent and the callback called even when nobody was absent.
void MultiplayerDataController::SeatBotsForAbsentPeople() {
    GenerateBotOnlineData();
    for (qsizetype index = 0; index < OnlinePlayers.size(); ++index) {
        OnlineSeat& seat = OnlinePlayers[index];
        if (!seat->BelongsToPerson() || Hub().IsRoomMember(seat->userId)) continue;
        OnlinePlayerData bot = *BotPlayers[index];
        // The pool's bot carries its pool position as localIndex, which fits only where local and
        // server numbering agree. With the first seat at local 2 of four, server index 1 is local
        // 3, not 1.
        bot.localIndex = seat->localIndex;
        seat = std::make_shared<OnlinePlayerData>(bot);
    }
    SendSeatList();
    Invoke(OnlinePlayersUpdateCallback, OnlinePlayers);
}

OnlineSeat MultiplayerDataController::FindSeat(const QString& userId) const {
    // An unknown id gives indexOf -1, for which value returns a null seat, so callers must test
    // the result. For bots that share an id, the first is found.
    return OnlinePlayers.value(UserIdsOf(OnlinePlayers).indexOf(userId));
}

// Replaces any earlier callback. Calling it at once serves a listener that registers after the
// list has come.
void MultiplayerDataController::SetProfiles(SeatsCallback callback) {
    OnlinePlayersUpdateCallback = std::move(callback);
    if (!OnlinePlayers.isEmpty()) Invoke(OnlinePlayersUpdateCallback, OnlinePlayers);
}

// Gives the local index of the seat at server index 0. That is the first in the list, whoever
// MasterUserId names at the moment.
int MultiplayerDataController::GetMasterIndex() const {
    return IsMultiplayer && !OnlinePlayers.isEmpty() ? OnlinePlayers.first()->localIndex : 0;
}

int MultiplayerDataController::GetServerIndex(int localSeat) const {
    const int seats = static_cast<int>(OnlinePlayers.size());
    // Undoes the local numbering: with four seats and the first at local 2, local seat 0 is server
    // index (0 + 4 - 2) % 4 = 2. An empty table returns 0 before the remainder could divide by
    // zero.
    return seats == 0 ? 0 : (localSeat + seats - GetMasterIndex()) % seats;
}

}  // namespace orvane
