#pragma once

#include "progression/map/ui/MapCountryElementUI.h"
#include "progression/map/ui/OverlayUI.h"

namespace orvane {

/// A country's landscape, with the trail through its locations.
class MapCountryUI : public OVERLAY_UI(MapCountryUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, header)
    /// Each country's layout, by its id; all hidden.
    FIELD_LIST(orvane::MapCountryElementUI, mapCountries)

    static MapCountryUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Map/MapCountry"); }

    MapCountryUI* SetCountry(MapCountry* country) {
        header = country->Name;
        mapCountries[country->Id]->SetActive(true);
        mapCountries[country->Id]->SetLocations(country);
        return this;
    }
};

}  // namespace orvane
