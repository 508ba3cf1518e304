#pragma once

#include "foundation/screens/StackedUI.h"
#include "progression/items/ui/ItemStoreDisplayUI.h"

namespace orvane {

/// Lists every item that has a price.
class ItemsStoreUI : public STACKED_UI(ItemsStoreUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, barRef)

    static ItemsStoreUI* ShowUI();

protected:
    void Start() override;

private:
    void ItemPressed(ItemStoreDisplayUI* cell);
};

}  // namespace orvane
