/*
 * Adds the match status, winners and collectors to the stored form of a lobby entry, and works out
 * which seats still have a result to take.
 */
#include "multiplayer/publicrooms/PublicRoomData.h"

#include "foundation/text/StringFormatMethods.h"

namespace orvane {

Json PublicRoomData::ToDictionary() const {
    Json data = PublicRoomInfo::ToDictionary();
    data[STATUS_KEY] = json::Decimal(static_cast<int>(Status));
    // Empty lists are left out. UpdateRoom relies on that: a missing winners key tells it that no
    // winners were recorded yet.
    if (!Winners.isEmpty()) data[WINNERS_KEY] = json::Decimals(Winners);
    if (!Collectors.isEmpty()) data[COLLECTOR_KEY] = json::Decimals(Collectors);
    return data;
}

std::optional<PublicRoomData> PublicRoomData::FromDictionary(const Json& data) {
    PublicRoomData room;
    JsonReader in(data);
    // A room without a status stays NotStarted; 0 to 2 are the values of the enum.
    if (in.Has(STATUS_KEY)) room.Status = PublicRoomPlayStatus(in.Int(STATUS_KEY, 0, 2));
    const auto slotsUnder = [&](const char* key) {
        // A collector who is skipped would be paid again, so a bad entry fails the whole room.
        if (in.Has(key)) in.Ints(key);
        return StringFormatMethods::ParseIntListFromDictionary(data, key, false);
    };
    room.Winners = slotsUnder(WINNERS_KEY);
    room.Collectors = slotsUnder(COLLECTOR_KEY);
    if (!in.Ok() || !room.LoadDictionary(data)) return std::nullopt;
    return room;
}

// With seats 0, 1, 2 and 3 taken and collectors 1 and 3, slots 0 and 2 are pending.
QList<int> PublicRoomData::PendingSlots() const {
    QList<int> pending = Players.keys();
    pending.removeIf([this](int slot) { return Collectors.contains(slot); });
    return pending;
}

}  // namespace orvane
