/*
 * Fills the map screen with one card for each country as it starts, after the base class has begun
 * the fade-in.
 */
#include "progression/map/ui/MapUI.h"

#include "platform/engine/Resources.h"
#include "progression/map/MapHandler.h"
#include "progression/map/ui/MapElementUI.h"

namespace orvane {

void MapUI::Start() {
    OverlayUI::Start();
    for (MapCountry& country : MapHandler::Instance->GetMapCountries()) {
        // The country's Id is the index into mapBackgrounds, so the list needs an entry for every
        // Id.
        GetClonedSibling<MapElementUI>(countryRef)
            ->SetCountry(&country, resources::Sprite(mapBackgrounds->at(country.Id)));
    }
}

}  // namespace orvane
