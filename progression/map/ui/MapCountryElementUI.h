#pragma once

#include "progression/map/MapCountry.h"
#include "progression/map/ui/MapLocationElementUI.h"

namespace orvane {

/// One country's layout: the location buttons inside it, in the order of the trail.
class MapCountryElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How far down the landscape the player's furthest location lies.
    STATE(double, frontier)

    void SetLocations(MapCountry* country) {
        const auto locations = FindInChildren<MapLocationElementUI>(this);
        for (MapLocation& location : country->Locations) {
            MapLocationElementUI* button = locations.value(location.Id);
            if (!button) break;
            button->SetLocation(&location, country->IsPlayable(location));
            if (button->playable) frontier = button->y();
        }
    }
};

}  // namespace orvane
