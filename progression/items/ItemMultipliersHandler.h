#pragma once

#include "platform/engine/RowTemplate.h"
#include "progression/items/ui/ItemAddRemoveDisplayUI.h"

namespace orvane {

/// The multiplier cards applied to the next match, at most one of each category, and the panel
/// that shows them. Every panel shows the same list.
class ItemMultipliersHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the cells of the applied cards.
    FIELD(orvane::RowTemplate, itemRef)
    FIELD(orvane::ItemAddRemoveDisplayUI, addSlot)
    OPTIONAL_FIELD(QQuickItem, messageIfNoMultiplier)
    STATE(bool, allowEdit)
    STATE(bool, allowRecreationOnEnable)

    /// Item ids, in the order applied.
    static inline QList<QChar> appliedMultipliers;

    /// Takes the applied cards out of the inventory as a match loads, and remembers which.
    static void Consume();
    static void Reset();
    /// Brings back the cards of a match that is rejoined, without taking them again.
    static void Load();
    /// Null when no card of that category is applied.
    static const ItemInfo* GetMultiplier(ItemInfo::ItemCategory category);
    /// The same, but only a card that was really spent on the running match.
    static const ItemInfo* GetSpentMultiplier(ItemInfo::ItemCategory category);

    ItemAddRemoveDisplayUI* GetMultiplierDisplayUI(ItemInfo::ItemCategory category) const;
    void SetMultipliers();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetEditableSlot();
    void OnAddPressed();
    void OnRemovePressed(ItemAddRemoveDisplayUI* cell);
    void AddCell(const ItemInfo* card);
    QList<ItemAddRemoveDisplayUI*> createdItems() const {
        return itemRef->Clones<ItemAddRemoveDisplayUI>();
    }

    QList<ItemInfo::ItemCategory> categories;
};

}  // namespace orvane
