/*
 * Reads the map's catalogue into table_, the pristine copy, and keeps the player's progress in
 * Countries. Loading a save and resetting the map both pass through TakeProgress, which overwrites
 * Countries in place. Awake has to run first, as the other methods rely on both lists having the
 * same countries in the same order.
 */
#include "progression/map/MapHandler.h"

#include "platform/engine/Resources.h"

namespace orvane {
namespace {

MapLocation ReadMapLocation(int id, const Json& entry) {
    JsonReader in(entry);
    return {.Id = id,
            .WinsRequired = in.Int("wins"),
            .EntryFee = in.Int("entryFee"),
            .Rewards = {.Coins = in.Int("coins"), .Frame = in.Int("frame")}};
}

MapCountry ReadMapCountry(int id, const Json& entry) {
    JsonReader in(entry);
    MapCountry country;
    country.Id = id;
    country.Name = in.Text("name");
    for (int position = 0; const Json& location : in.List("locations")) {
        country.Locations.push_back(ReadMapLocation(position++, location));
    }
    country.UnlockCost = in.Int("unlockCost");
    country.UnlockCurrency = Global::FromName(in.Text("unlockCurrency"));
    // A country that costs nothing is open from the start.
    country.IsUnlocked = country.UnlockCost == 0;
    Q_ASSERT(in.Ok());
    return country;
}

}  // namespace

void MapHandler::Awake() {
    Instance = this;
    // Ids are positions in the catalogue. They index Countries and serve as keys in the save, so
    // reordering the entries would attach saved progress to other countries.
    for (int id = 0; const Json& entry : resources::ReadCatalogue("Map")) {
        table_.push_back(ReadMapCountry(id++, entry));
    }
    Countries = table_;
}

void MapHandler::TakeProgress(const std::vector<MapCountry>& countries) {
    changes_.Bump();
    for (const MapCountry& country : countries) {
        Countries[country.Id].IsUnlocked = country.IsUnlocked;
        // Copies element by element instead of assigning the vector, so that pointers to locations
        // stay valid. The target must already have at least as many locations as the source.
        std::ranges::copy(country.Locations, Countries[country.Id].Locations.begin());
    }
}

Json MapHandler::GetMapData(Json data) const {
    Json& saved = data["MP"] = Json::object();
    for (const MapCountry& country : Countries) {
        // A locked country is left out. On loading, its missing entry leaves it as table_ has it.
        if (country.IsUnlocked) saved[std::to_string(country.Id)] = country.ToDictionary();
    }
    return data;
}

bool MapHandler::SetMapData(const Json& data, int /*serializationVersion*/) {
    const Json& saved = json::Field(data, "MP");
    if (!saved.is_null() && !saved.is_object()) return false;

    // Parsing works on a copy of table_, so a bad entry can return false halfway through while
    // Countries is still untouched. Progress absent from the save falls back to the table's
    // values.
    std::vector<MapCountry> loaded = table_;
    for (MapCountry& country : loaded) {
        const Json& entry = json::Field(saved, std::to_string(country.Id));
        if (!entry.is_null() && !country.FromDictionary(entry)) return false;
    }
    TakeProgress(loaded);
    return true;
}

}  // namespace orvane
