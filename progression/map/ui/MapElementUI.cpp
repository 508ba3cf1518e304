/*
 * Shows one country as a card with its stars and its lock, and on a press either opens the country
 * or asks for the unlock price. The card holds a pointer to the live MapCountry, so SetCountry
 * must come before a press and an unlock changes the player's progress directly.
 */
#include "progression/map/ui/MapElementUI.h"

#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "progression/map/MapHandler.h"
#include "progression/map/ui/MapCountryUI.h"

namespace orvane {

void MapElementUI::SetCountry(MapCountry* country, const QUrl& picture) {
    Country = country;
    background = picture;
    title = country->Name;
    locked = !country->IsUnlocked;
    unlockText = "UNLOCK - " + StringFormatMethods::CommaFormatted(country->UnlockCost);
    unlockCurrency = Global::GetSprite(country->UnlockCurrency);
    // One star for each location, the completed ones bright: five locations with two completed
    // give 5 and 2.
    stars = static_cast<int>(country->Locations.size());
    brightStars = country->GetCompletedLocationCount();
}

void MapElementUI::OnPressed() {
    if (Country->IsUnlocked) {
        if (MapCountryUI* shown = MapCountryUI::ShowUI()) shown->SetCountry(Country);
        return;
    }
    // The answer comes after the pop-up has left, and what was paid for must outlive this card.
    Global::DebitCurrencyWithConfirmation(
        Country->UnlockCurrency, Country->UnlockCost,
        [country = Country, card = Ref<MapElementUI>(this)](bool paid) {
            if (!paid) return ShowNotEnough(country->UnlockCurrency, "unlock this map");
            country->IsUnlocked = true;
            MapHandler::Instance->MarkChanged();
            // The unlock is already recorded in the country. This only refreshes the card, and is
            // skipped if the card has gone.
            if (card) card->locked = false;
        });
}

}  // namespace orvane
