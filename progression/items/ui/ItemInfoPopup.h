/*
 * Shows one item's card until a button on it is pressed, whatever that button is called.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemCard.h"

namespace orvane {

/// Tells what an item is for.
class ItemInfoPopup : public BASE_UI(ItemInfoPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ItemCard, card)

    static ItemInfoPopup* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Inventory/ItemInfoPopup");
    }

    // The item must not be null: it is dereferenced here, unlike in ItemDisplayUI::SetItem.
    void SetItemInfo(const ItemInfo* item) { card->Show(*item); }
    void OnClosePressed() { DestroyImmediate(this); }
    void OnButtonPressed(const QString&) override { OnClosePressed(); }
};

}  // namespace orvane
