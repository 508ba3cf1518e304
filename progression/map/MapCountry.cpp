/*
 * Counts a country's completed locations and converts its progress to and from the saved form.
 */
#include "progression/map/MapCountry.h"

namespace orvane {

int MapCountry::GetCompletedLocationCount() const {
    return static_cast<int>(std::ranges::count_if(Locations, &MapLocation::WasCompleted));
}

Json MapCountry::ToDictionary() const {
    Json data{{"U", json::Decimal(IsUnlocked)}};
    for (const MapLocation& location : Locations) {
        data["L"].push_back(location.ToString());
        // The break follows the push, so the first uncompleted location is saved with its wins.
        // With counters 1, 1, 0, 0 three entries are written.
        if (!location.WasCompleted()) break;
    }
    return data;
}

bool MapCountry::FromDictionary(const Json& data) {
    JsonReader in(data);
    if (in.Has("U")) IsUnlocked = in.Text("U") == "1";
    const QStringList saved = in.Has("L") ? in.Texts("L") : QStringList();
    for (MapLocation& location : Locations) {
        // Past the end of the list value() gives an empty string, which FromString accepts and
        // which leaves the location as it was.
        if (!location.FromString(saved.value(location.Id))) return false;
    }
    return in.Ok();
}

}  // namespace orvane
