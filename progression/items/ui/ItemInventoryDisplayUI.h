/*
 * Adds a formatted count to the plain item cell.
 */
#pragma once

#include "foundation/text/StringFormatMethods.h"
#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// An item with a count.
class ItemInventoryDisplayUI : public ItemDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, countText)

    using ItemDisplayUI::SetItem;
    // The using line above is needed because this overload would otherwise hide the inherited
    // one-argument SetItem.
    void SetItem(const ItemInfo* item, int count) {
        SetItem(item);
        countText = StringFormatMethods::CommaFormatted(count);
    }
};

}  // namespace orvane
