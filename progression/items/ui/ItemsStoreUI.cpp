/*
 * Fills the store's grid once, at the start, with the purchasable items, and opens a purchase
 * offer for the cell pressed.
 */
#include "progression/items/ui/ItemsStoreUI.h"

#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemPurchaseUI.h"

namespace orvane {

ItemsStoreUI* ItemsStoreUI::ShowUI() { return InstantiateOnce("Prefabs/UI/Inventory/ItemsStore"); }

void ItemsStoreUI::Start() {
    StackedUI::Start();
    const InventoryHandler::Items sold = InventoryHandler::Instance->GetPurchasableItems();
    ReportPresses(FillGrid(barRef, sold, &ItemStoreDisplayUI::SetItem), this,
                  &ItemsStoreUI::ItemPressed);
}

// No follow-up action is passed: Sell itself adds the item once it is paid for.
void ItemsStoreUI::ItemPressed(ItemStoreDisplayUI* cell) { ItemPurchaseUI::Sell(cell->Item); }

}  // namespace orvane
