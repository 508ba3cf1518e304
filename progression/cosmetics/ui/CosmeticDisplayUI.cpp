/*
 * Sets the shown id, price and currency icon; an entry that costs 0 gets an empty price text.
 */
#include "progression/cosmetics/ui/CosmeticDisplayUI.h"

#include "foundation/text/StringFormatMethods.h"

namespace orvane {

void CosmeticDisplayUI::ShowPrice(const CosmeticInfo& entry) {
    entryId = entry.id;
    priceText = entry.cost > 0 ? StringFormatMethods::CommaFormatted(entry.cost) : QString();
    priceImage = Global::GetSprite(entry.currency);
}

}  // namespace orvane
