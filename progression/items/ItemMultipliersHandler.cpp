/*
 * Keeps the list of applied multiplier cards and shows it as cells in a panel. The list is static
 * and shared, while the categories belong to one panel and mirror its cells. Adding and removing
 * change both together, and SetMultipliers rebuilds the cells from the list. For a match, Consume
 * takes the cards and stores the ids that were really taken; Load restores the list from those
 * ids, and GetSpentMultiplier checks against them.
 */
#include "progression/items/ItemMultipliersHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/prefs/AppPrefs.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemMultiplierAddUI.h"
#include "progression/items/ui/ItemsStoreUI.h"

namespace orvane {
namespace {

constexpr auto kSpentMultipliersKey = "AppliedMultipliers";
const QList kMultiplierCategories{ItemInfo::ItemCategory::CashMultiplier,
                                  ItemInfo::ItemCategory::XPMultiplier};

}  // namespace

void ItemMultipliersHandler::Consume() {
    QString spent;
    for (const QChar id : appliedMultipliers) {
        // An applied card that is no longer held is left out: with A and B applied and only B
        // held, "B" is stored, though both stay applied.
        if (InventoryHandler::Instance->ConsumeItem(id)) spent += id;
    }
    AppPrefs::SetString(kSpentMultipliersKey, spent);
    if (spent.isEmpty()) return;
    AnalyticsController::LogEvent("MultiplierCount_" + QString::number(spent.size()));
}

void ItemMultipliersHandler::Reset() {
    appliedMultipliers.clear();
    AppPrefs::SetString(kSpentMultipliersKey, "");
}

void ItemMultipliersHandler::Load() {
    const QString spent = AppPrefs::GetString(kSpentMultipliersKey);
    // With nothing stored, the list stays as it is.
    if (!spent.isEmpty()) appliedMultipliers = QList<QChar>(spent.begin(), spent.end());
}

const ItemInfo* ItemMultipliersHandler::GetMultiplier(ItemInfo::ItemCategory category) {
    for (const QChar id : appliedMultipliers) {
        const ItemInfo* card = InventoryHandler::Instance->GetItem(id);
        if (card && card->category == category) return card;
    }
    return nullptr;
}

const ItemInfo* ItemMultipliersHandler::GetSpentMultiplier(ItemInfo::ItemCategory category) {
    const ItemInfo* card = GetMultiplier(category);
    // Being applied is not enough: the id must also be among those that Consume stored.
    const bool wasSpent = card && AppPrefs::GetString(kSpentMultipliersKey).contains(card->id);
    return wasSpent ? card : nullptr;
}

ItemAddRemoveDisplayUI* ItemMultipliersHandler::GetMultiplierDisplayUI(
    ItemInfo::ItemCategory category) const {
    for (ItemAddRemoveDisplayUI* cell : createdItems()) {
        if (cell->Item->category == category) return cell;
    }
    return nullptr;
}

void ItemMultipliersHandler::SetMultipliers() {
    itemRef->Clear();
    categories.clear();
    for (const QChar id : appliedMultipliers) {
        if (const ItemInfo* card = InventoryHandler::Instance->GetItem(id)) AddCell(card);
    }
    SetEditableSlot();
}

void ItemMultipliersHandler::Awake() {
    addSlot->OnPressed.Subscribe(this, &ItemMultipliersHandler::OnAddPressed);
}

void ItemMultipliersHandler::OnEnable() {
    // Existing cells are kept unless recreation is allowed; a panel without cells is filled either
    // way.
    if (allowRecreationOnEnable || createdItems().isEmpty()) SetMultipliers();
}

void ItemMultipliersHandler::SetEditableSlot() {
    addSlot->SetActive(allowEdit && categories.size() < kMultiplierCategories.size());
    if (messageIfNoMultiplier) messageIfNoMultiplier->setVisible(appliedMultipliers.isEmpty());
}

void ItemMultipliersHandler::OnAddPressed() {
    QList<ItemInfo::ItemCategory> missing = kMultiplierCategories;
    // Offering only the categories that have no cell yet is what holds the list to one card of
    // each.
    missing.removeIf([this](auto category) { return categories.contains(category); });
    const InventoryHandler::Items held = InventoryHandler::Instance->GetInventory(missing);
    if (held.isEmpty()) {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
            shown->SetData(
                "NO MULTIPLIER AVAILABLE",
                "You don't have any multiplier cards in your inventory. Would you like to "
                "buy some?",
                Guard(this, [] { ItemsStoreUI::ShowUI(); }));
        return;
    }
    const auto apply = [this](const ItemInfo* card) {
        appliedMultipliers.append(card->id);
        AddCell(card);
        // This reads both the list and the categories, so it follows their change.
        SetEditableSlot();
    };
    if (ItemMultiplierAddUI* shown = ItemMultiplierAddUI::ShowUI())
        shown->SetData(held, Guard(this, apply));
}

void ItemMultipliersHandler::OnRemovePressed(ItemAddRemoveDisplayUI* cell) {
    appliedMultipliers.removeOne(cell->Item->id);
    categories.removeOne(cell->Item->category);
    SetEditableSlot();
    // The cell goes last, because its item is read above.
    DestroyImmediate(cell);
}

void ItemMultipliersHandler::AddCell(const ItemInfo* card) {
    auto* cell = itemRef->Clone<ItemAddRemoveDisplayUI>();
    cell->SetItem(card);
    if (allowEdit) cell->OnPressed.Subscribe(this, [this, cell] { OnRemovePressed(cell); });
    categories.append(card->category);
}

}  // namespace orvane
