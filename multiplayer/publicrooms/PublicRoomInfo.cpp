/*
 * Converts a room to and from its stored form, finds the local player's seat and measures the time
 * left until the match. Loading is strict: a bad name, date, slot or seat fails the room as a
 * whole. The time left is counted from the room's creation on the server's clock.
 */
#include "multiplayer/publicrooms/PublicRoomInfo.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/cloud/ServerCalls.h"

namespace orvane {
namespace {

/// The end of the year 9999.
constexpr qint64 kLatestRoomMillis = 253'402'300'799'999;

/// Other players choose the name, and members write to and delete the document of that name.
bool NamesRoomDocument(const QString& name) {
    return server_calls::IsName(name) && !name.contains('/') && name != PublicRoomInfo::kLobbyName;
}

}  // namespace

// The lobby edits read "S", "N" and "P" straight from this form, and compare "S" with
// milliseconds, so keys and unit must change together with them.
Json PublicRoomInfo::ToDictionary() const {
    Json data{{"N", RoomName},
              {"T", Title},
              {"R", json::Decimal(Reward)},
              {"E", json::Decimal(EntryFee)},
              {"S", QString::number(ServerHandler::ToUnixTime(StartTime))},
              {"G", GameType}};
    for (const int slot : Players.keys()) {
        data["P"][std::to_string(slot)] = Players[slot].ToDictionary();
    }
    return data;
}

bool PublicRoomInfo::LoadDictionary(const Json& data) {
    JsonReader in(data);
    RoomName = in.Text("N");
    Title = in.Has("T") ? in.Text("T", kLongestTitle) : QString();
    Reward = in.Int("R", 0);
    EntryFee = in.Int("E", 0);
    GameType = in.Text("G");
    const qint64 millis = in.Int64("S");
    if (millis < 0 || millis > kLatestRoomMillis || !NamesRoomDocument(RoomName)) return false;
    StartTime = ServerHandler::FromUnixTime(millis);

    Players.clear();
    if (!in.Has("P")) return in.Ok();
    for (const auto& seat : in.Map("P").items()) {
        // A key that is no number becomes -1 and fails the range check below, as 4 would.
        const int slot = json::AsInt(seat.key()).value_or(kNoSlot);
        const auto player = PlayerInfoWithToken::FromDictionary(seat.value());
        if (slot < 0 || slot >= kSlots || !player) return false;
        Players[slot] = *player;
    }
    return in.Ok();
}

std::optional<PublicRoomInfo> PublicRoomInfo::FromDictionary(const Json& data) {
    PublicRoomInfo room;
    if (!room.LoadDictionary(data)) return std::nullopt;
    return room;
}

// The map is ordered by slot, so the lowest one wins if the player sits twice under different ids.
int PublicRoomInfo::GetLocalPlayerSlot() const {
    const auto local =
        std::find_if(Players.begin(), Players.end(), std::mem_fn(&PlayerInfoWithToken::IsLocal));
    return local == Players.end() ? kNoSlot : local.key();
}

// With a WaitTime of 120, a room created 150 seconds ago has -30 seconds left.
double PublicRoomInfo::TimeLeft() const {
    const qint64 age = StartTime.msecsTo(ServerDataTimeHandler::Instance->Now());
    return CloudPublicRoomHandler::WaitTime - static_cast<double>(age) / 1000;
}

// Converting a double beyond the range of int is undefined, and the default StartTime in year 1
// lies over 60 billion seconds back, hence the clamp.
int PublicRoomInfo::SecondsLeftToStart() const {
    return static_cast<int>(std::clamp(TimeLeft(), -1e9, 1e9));
}

}  // namespace orvane
