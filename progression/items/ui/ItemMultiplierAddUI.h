/*
 * Declares a picker that reports its choice through a callback given to SetData.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// Lets the player pick one of the multiplier cards held.
class ItemMultiplierAddUI : public BASE_UI(ItemMultiplierAddUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, itemRef)

    static ItemMultiplierAddUI* ShowUI();

    void SetData(const QList<const ItemInfo*>& items,
                 std::function<void(const ItemInfo*)> onItemSelected);
    void OnClosePressed() { DestroyImmediate(this); }
    // Named buttons of the pop-up itself just close it, and the callback is not run. A choice
    // comes only through the OnPressed of a cell.
    void OnButtonPressed(const QString&) override { OnClosePressed(); }

private:
    void OnItemSelected(ItemDisplayUI* cell);

    std::function<void(const ItemInfo*)> onItemSeletedCallback;
};

}  // namespace orvane
