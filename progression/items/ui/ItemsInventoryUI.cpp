/*
 * Lists the held items with their counts and sends a press to the pop-up that suits the item. The
 * list is rebuilt whole whenever the panel is enabled, and on an inventory change while it is
 * active.
 */
#include "progression/items/ui/ItemsInventoryUI.h"

#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/scratch/ScratchCardInfoPopup.h"
#include "progression/items/ui/ItemsStoreUI.h"

namespace orvane {

void ItemsInventoryUI::OnButtonPressed(const QString& name) {
    if (name == "More") ItemsStoreUI::ShowUI();
}

void ItemsInventoryUI::Awake() {
    // Has to be read before ListItems first changes the height, or the rows already added would be
    // counted into the base.
    if (controlHeight) baseHeight = height();
    // A reward pop-up grants its item without hiding the screen below it.
    InventoryHandler::Instance->OnChanged.Subscribe(this, [this] {
        // An inactive panel can skip the change, since OnEnable lists the items afresh.
        if (IsActive()) ListItems();
    });
}

void ItemsInventoryUI::ListItems() {
    const InventoryHandler& inventory = *InventoryHandler::Instance;
    InventoryHandler::Items held;
    for (const auto& holding : inventory.GetInventory()) held.append(holding.item);
    isEmpty = held.isEmpty();

    barRef->Clear();
    const auto cells =
        FillGrid<ItemInventoryDisplayUI, ItemInfo>(barRef, held, &ItemDisplayUI::SetItem);
    // FillGrid sets the cells through the one-argument SetItem, so the counts need this second
    // pass.
    for (auto* cell : cells) cell->SetItem(cell->Item, inventory.GetItemCount(cell->Item->id));
    ReportPresses(cells, this, &ItemsInventoryUI::OnItemPressed);

    if (!controlHeight) return;
    const QList<QQuickItem*> itemObjects = barRef->Clones();
    // Assumes one clone to a row, all as high as the first: a base of 100 and three rows of 40
    // give 220. The isEmpty test also keeps first() from being called on an empty list.
    setHeight(baseHeight + (isEmpty ? 0 : itemObjects.first()->height() * itemObjects.size()));
}

void ItemsInventoryUI::OnItemPressed(ItemInventoryDisplayUI* cell) {
    if (cell->Item->category == ItemInfo::ItemCategory::ScratchCard) {
        if (ScratchCardInfoPopup* shown = ScratchCardInfoPopup::ShowUI())
            shown->SetItemInfo(cell->Item);
    } else {
        cell->OnItemPressed();
    }
}

}  // namespace orvane
