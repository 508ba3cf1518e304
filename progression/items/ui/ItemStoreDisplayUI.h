/*
 * Adds a formatted price and its currency's picture to the plain item cell.
 */
#pragma once

#include "foundation/text/StringFormatMethods.h"
#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// An item with its price.
class ItemStoreDisplayUI : public ItemDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, costText)
    STATE(QUrl, currencyIcon)

    void SetItem(const ItemInfo* item) override {
        ItemDisplayUI::SetItem(item);
        // A null item has no cost or currency to read, so the base call alone deals with it.
        if (!item) return;
        costText = StringFormatMethods::CommaFormatted(item->cost);
        currencyIcon = Global::GetSprite(item->currency);
    }
};

}  // namespace orvane
