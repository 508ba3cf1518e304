/*
 * Shows an item's price, takes the payment and then runs a success action. Sell supplies an action
 * that adds the item to the inventory, while callers of SetItemInfo bring their own. Either way
 * the item has to be set before Purchase is pressed, and its pointer has to stay valid while the
 * offer is open.
 */
#include "progression/items/ui/ItemPurchaseUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "progression/items/InventoryHandler.h"

namespace orvane {

ItemPurchaseUI* ItemPurchaseUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Inventory/ItemPurchase");
}

void ItemPurchaseUI::Sell(const ItemInfo* item, Action then) {
    ItemPurchaseUI* offer = ShowUI();
    if (!offer) return;
    // Runs only after the debit has succeeded. The item is in the inventory before `then` is
    // invoked, so `then` can count on finding it there.
    offer->SetItemInfo(item, [item, then] {
        InventoryHandler::Instance->PurchaseItem(item->id);
        Invoke(then);
        AnalyticsController::LogEvent("ItemPurchased_" + item->EventName());
    });
}

void ItemPurchaseUI::SetItemInfo(const ItemInfo* item, Action onSuccess) {
    itemInfo = item;
    onSuccessCallback = std::move(onSuccess);
    card->Show(*item);
    buttonText = StringFormatMethods::CommaFormatted(item->cost);
    message = "Buy this item with " + *buttonText + " " + Global::GetName(item->currency) + "?";
    priceImage = Global::GetSprite(item->currency);
}

void ItemPurchaseUI::OnPurchasePressed() {
    // The debit is also the test: when it fails, the success action is skipped and the item is not
    // added.
    if (!Global::DebitCurrency(itemInfo->currency, itemInfo->cost)) {
        ShowNotEnough(itemInfo->currency, "purchase this item",
                      Guard(this, [this] { OnClosePressed(); }));
        return;
    }
    // Invoked before the close, because the callback is a member of the pop-up that OnClosePressed
    // destroys.
    Invoke(onSuccessCallback);
    OnClosePressed();
}

void ItemPurchaseUI::OnButtonPressed(const QString& name) {
    if (name == "Purchase") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

}  // namespace orvane
