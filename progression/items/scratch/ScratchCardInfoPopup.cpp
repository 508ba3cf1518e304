/*
 * Offers one scratch card, free or paid, and opens the scratch screen when the player accepts.
 * SetItemInfo has to run before a press, because OnScratchPressed reads the item back from the
 * card's display.
 */
#include "progression/items/scratch/ScratchCardInfoPopup.h"

#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "progression/items/scratch/ScratchCardUnlockUI.h"

namespace orvane {

ScratchCardInfoPopup* ScratchCardInfoPopup::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Inventory/ScratchCardInfoPopup");
}

void ScratchCardInfoPopup::SetItemInfo(const ItemInfo* item) {
    card->Show(*item);
    const bool isFree = item->unlockCost == 0;
    scratchFree->setVisible(isFree);
    scratchPaid->setVisible(!isFree);
    if (isFree) return;

    const QString cost = StringFormatMethods::CommaFormatted(item->unlockCost);
    scratchPaidText = "SCRATCH - " + cost;
    currencyIcon = Global::GetSprite(item->unlockCurrency);
    // Must follow card->Show, which writes the plain description that this line extends. A free
    // card has returned by now and keeps the plain text.
    card->description = item->description + "\n<color=#ffffffff>Scratch this card with " + cost +
                        " " + Global::GetName(item->unlockCurrency) + "?</color>";
}

void ScratchCardInfoPopup::OnScratchPressed() {
    const ItemInfo* item = card->itemDisplayUI->Item;
    // A card whose currency is None skips the balance test and goes straight to the scratch
    // screen.
    if (item->unlockCurrency != Global::CurrencyType::None &&
        !Global::CanDebitCurrency(item->unlockCurrency, item->unlockCost)) {
        ShowNotEnough(item->unlockCurrency, "scratch this card",
                      Guard(this, [this] { OnClosePressed(); }));
        return;
    }
    // The item is handed on before OnClosePressed, which destroys this pop-up.
    if (ScratchCardUnlockUI* shown = ScratchCardUnlockUI::ShowUI()) shown->SetCardInfo(item);
    OnClosePressed();
}

void ScratchCardInfoPopup::OnButtonPressed(const QString& name) {
    if (name == "Scratch") OnScratchPressed();
    if (name == "Close") OnClosePressed();
}

}  // namespace orvane
