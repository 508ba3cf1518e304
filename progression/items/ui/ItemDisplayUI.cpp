/*
 * Copies an item's picture, name and id into the properties that a template shows, and answers
 * presses on the cell.
 */
#include "progression/items/ui/ItemDisplayUI.h"

#include "progression/items/ui/ItemInfoPopup.h"

namespace orvane {

void ItemDisplayUI::SetItem(const ItemInfo* item) {
    Item = item;
    image = item ? item->sprite : QUrl();
    nameText = item ? item->name : QString();
    itemId = item ? QString(item->id) : QString();
}

void ItemDisplayUI::OnItemPressed() {
    if (!Item) return;
    if (ItemInfoPopup* info = ItemInfoPopup::ShowUI()) info->SetItemInfo(Item);
}

void ItemDisplayUI::OnButtonPressed(const QString&) {
    // OnPressed fires whether or not opensInfo is set, and after the pop-up has been opened.
    if (opensInfo) OnItemPressed();
    OnPressed();
}

}  // namespace orvane
