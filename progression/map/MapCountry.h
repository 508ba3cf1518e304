#pragma once

#include <vector>

#include "foundation/wallet/Global.h"
#include "platform/engine/Json.h"
#include "progression/map/MapLocation.h"

namespace orvane {

/// A row of locations, each opened by completing the one before it.
struct MapCountry {
    /// Its position on the map.
    int Id = 0;
    QString Name;
    std::vector<MapLocation> Locations;
    int UnlockCost = 0;
    Global::CurrencyType UnlockCurrency = Global::CurrencyType::None;
    bool IsUnlocked = false;

    int GetCompletedLocationCount() const;
    bool IsPlayable(const MapLocation& location) const {
        return location.Id == 0 || Locations[location.Id - 1].WasCompleted();
    }

    /// The saved form, which ends with the first location that was never completed.
    Json ToDictionary() const;
    /// False, with the country left half read, when the form is malformed.
    bool FromDictionary(const Json& data);
};

}  // namespace orvane
