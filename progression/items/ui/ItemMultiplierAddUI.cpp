/*
 * Fills a pop-up with one cell for each item offered, showing how many are held, and passes the
 * item of the pressed cell to the caller's callback.
 */
#include "progression/items/ui/ItemMultiplierAddUI.h"

#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"

namespace orvane {

ItemMultiplierAddUI* ItemMultiplierAddUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Inventory/ItemMultiplierAdd");
}

void ItemMultiplierAddUI::SetData(const QList<const ItemInfo*>& items,
                                  std::function<void(const ItemInfo*)> onItemSelected) {
    onItemSeletedCallback = std::move(onItemSelected);
    for (const ItemInfo* item : items) {
        auto* cell = GetClonedSibling<ItemInventoryDisplayUI>(itemRef);
        cell->SetItem(item, InventoryHandler::Instance->GetItemCount(item->id));
        // OnPressed carries no argument, so each subscription captures its own cell to tell which
        // item was picked.
        cell->OnPressed.Subscribe(this, [this, cell] { OnItemSelected(cell); });
    }
}

void ItemMultiplierAddUI::OnItemSelected(ItemDisplayUI* cell) {
    OnClosePressed();
    Invoke(onItemSeletedCallback, cell->Item);
}

}  // namespace orvane
