#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"

namespace orvane {

/// The items that the player holds: a panel inside another screen.
class ItemsInventoryUI : public BASE_UI(ItemsInventoryUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, barRef)
    /// The panel grows by its rows, from the height that the template gave it.
    STATE(bool, controlHeight)
    STATE(bool, isEmpty)

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void OnEnable() override { ListItems(); }

private:
    void ListItems();
    void OnItemPressed(ItemInventoryDisplayUI* cell);

    double baseHeight = 0;
};

}  // namespace orvane
