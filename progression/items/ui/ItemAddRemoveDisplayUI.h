#pragma once

#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// An empty slot with a plus mark, or a card with a minus mark.
class ItemAddRemoveDisplayUI : public ItemDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(bool, plus, true)
    STATE(bool, minus)

    void SetItem(const ItemInfo* item) override {
        ItemDisplayUI::SetItem(item);
        plus = false;
        minus = true;
    }
};

}  // namespace orvane
