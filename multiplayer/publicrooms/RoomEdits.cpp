/*
 * Works out the next content of the lobby or of a room's document from the stored one, and leaves
 * the writing to the caller. The edits change the stored JSON in place of parsing it into rooms,
 * so fields they do not know survive. Seats have the same form in both kinds of document, so
 * TakeSeat and FreeSeat serve both.
 */
#include "multiplayer/publicrooms/RoomEdits.h"

#include "foundation/text/StringFormatMethods.h"

namespace orvane::room_edits {
namespace {

// Anything but an array counts as an empty list, so the first join can start one.
Json EntriesOf(const DocumentSnapshot& lobby) {
    const Json& entries = json::Field(lobby.data, kLobbyListKey);
    return entries.is_array() ? entries : Json::array();
}

/// An entry without a readable date goes too, or it would stay for ever.
Json EntriesSince(const DocumentSnapshot& lobby, const QDateTime& oldest) {
    Json kept = Json::array();
    for (const Json& entry : EntriesOf(lobby)) {
        const auto created = json::AsInt64(json::Field(entry, "S"));
        // The cut-off itself still counts: with an oldest of 5000, an entry from 5000 stays and
        // one from 4999 goes.
        if (created && *created >= oldest.toMSecsSinceEpoch()) kept.push_back(entry);
    }
    return kept;
}

Edit WriteLobby(const Json& entries) { return {.document = Json{{kLobbyListKey, entries}}}; }

auto IsNamed(const QString& roomName) {
    return
        [roomName](const Json& room) { return json::AsText(json::Field(room, "N")) == roomName; };
}

// Decides a race for a slot: it looks at the stored seats, so whoever commits second finds the key
// present and is refused.
bool TakeSeat(Json& stored, const PublicRoomInfo& room, int slot) {
    const std::string key = std::to_string(slot);
    Json& seats = stored["P"];
    if (seats.is_null()) seats = Json::object();
    if (!seats.is_object() || seats.contains(key) || !room.Players.contains(slot)) return false;
    seats[key] = room.Players[slot].ToDictionary();
    return true;
}

// Frees the first seat held under one of the ids. The loop runs over a copy, so the key stays
// valid while the seat is erased from the original.
bool FreeSeat(Json& stored, const QStringList& ownIds) {
    const Json seats = json::Field(stored, "P");
    if (!seats.is_object()) return false;
    for (const auto& seat : seats.items()) {
        const auto userId = json::AsText(json::Field(seat.value(), "I"));
        if (userId && ownIds.contains(*userId)) return stored["P"].erase(seat.key()) > 0;
    }
    return false;
}

bool HasSeats(const Json& stored) { return !json::Field(stored, "P").empty(); }

}  // namespace

Edit JoinLobby(const DocumentSnapshot& lobby, const PublicRoomInfo& room, int slot,
               const QDateTime& oldest) {
    Json entries = EntriesSince(lobby, oldest);
    const auto entry = std::find_if(entries.begin(), entries.end(), IsNamed(room.RoomName));
    if (entry == entries.end()) {
        // The qualified call bypasses the override, so a PublicRoomData passed in would still be
        // listed without its match status and result.
        entries.push_back(room.PublicRoomInfo::ToDictionary());
    } else if (!TakeSeat(*entry, room, slot)) {
        return {.ok = false};
    }
    return WriteLobby(entries);
}

Edit LeaveLobby(const DocumentSnapshot& lobby, const QString& roomName, const QStringList& ownIds,
                const QDateTime& oldest) {
    if (!lobby.exists) return {};
    Json entries = EntriesSince(lobby, oldest);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // An entry of that name without a seat of the player is passed over. If none matches, the
        // edit still succeeds and writes the list without its old entries.
        if (!IsNamed(roomName)(*entry) || !FreeSeat(*entry, ownIds)) continue;
        // The last player to leave takes the entry along. Erasing invalidates the iterator, so the
        // loop has to end right after it.
        if (!HasSeats(*entry)) entries.erase(entry);
        break;
    }
    return WriteLobby(entries);
}

Edit RemoveLobby(const DocumentSnapshot& lobby, const QString& roomName) {
    Json entries = EntriesOf(lobby);
    const auto entry = std::find_if(entries.begin(), entries.end(), IsNamed(roomName));
    // An entry that is already gone counts as success, with nothing to write.
    if (entry == entries.end()) return {};
    entries.erase(entry);
    return WriteLobby(entries);
}

// The first player writes the whole room; later ones add only their seat, which keeps the stored
// status and the other seats.
Edit JoinRoom(const DocumentSnapshot& document, const PublicRoomData& room, int slot) {
    if (!document.exists) return {.document = room.ToDictionary()};
    Json stored = document.data;
    if (!TakeSeat(stored, room, slot)) return {.ok = false};
    return {.document = stored};
}

Edit UpdateRoom(const DocumentSnapshot& document, PublicRoomPlayStatus status,
                const QList<int>& winners, int collector) {
    using Room = PublicRoomData;
    Json stored = document.data;
    const bool collects = collector != Room::kNoSlot;
    // Repeating a known status writes nothing unless a collector comes with it, since a second
    // device reports Finished again just to be added.
    const bool isKnown = json::AsInt(json::Field(stored, Room::STATUS_KEY)) == int(status);
    if (!document.exists || (isKnown && !collects)) return {};

    stored[Room::STATUS_KEY] = json::Decimal(int(status));
    // A rematch sets Started again. The old winners must go, because new ones are stored only
    // while the key is missing.
    if (status != PublicRoomPlayStatus::Finished) {
        stored.erase(Room::WINNERS_KEY);
        stored.erase(Room::COLLECTOR_KEY);
        return {.document = stored};
    }
    // If 0 and 2 are stored, a later report of 1 and 3 does not replace them, but its collector is
    // still added.
    if (!winners.isEmpty() && !stored.contains(Room::WINNERS_KEY)) {
        stored[Room::WINNERS_KEY] = json::Decimals(winners);
    }
    if (collects) {
        QList<int> collectors =
            StringFormatMethods::ParseIntListFromDictionary(stored, Room::COLLECTOR_KEY, false);
        if (!collectors.contains(collector)) collectors.append(collector);
        stored[Room::COLLECTOR_KEY] = json::Decimals(collectors);
    }
    return {.document = stored};
}

Edit LeaveRoom(const DocumentSnapshot& document, const QStringList& ownIds) {
    if (!document.exists) return {};
    Json stored = document.data;
    FreeSeat(stored, ownIds);
    // Judged by the seats that remain, so a room that was already empty is deleted too.
    if (!HasSeats(stored)) return {.isDeserted = true};
    return {.document = stored};
}

}  // namespace orvane::room_edits
