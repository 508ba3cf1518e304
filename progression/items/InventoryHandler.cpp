/*
 * Looks items up in the catalogue, keeps the player's counts, and turns those counts into JSON and
 * back. The counts are a list searched from the front, and CountOf adds a missing id at the end
 * with 0, which keeps the insertion order. A purchase or use changes the count first, then bumps
 * the revision, then raises OnChanged, so listeners read the new count. Loading parses into a
 * separate list and replaces the held one only when that succeeds.
 */
#include "progression/items/InventoryHandler.h"

#include "foundation/analytics/AnalyticsController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progression/daily/DailyTaskController.h"

namespace orvane {

InventoryHandler::Items InventoryHandler::GetItems() const {
    Items all;
    for (const ItemInfo& item : items.items) all.append(&item);
    return all;
}

InventoryHandler::Items InventoryHandler::GetPurchasableItems() const {
    Items sold = GetItems();
    sold.removeIf([](const ItemInfo* item) { return item->cost == 0; });
    return sold;
}

const ItemInfo* InventoryHandler::GetItem(QChar id) const {
    const auto found = std::ranges::find(items.items, id, &ItemInfo::id);
    return found == items.items.end() ? nullptr : &*found;
}

QList<InventoryHandler::Holding> InventoryHandler::GetInventory() const {
    QList<Holding> held;
    for (const auto& [id, count] : inventory) {
        // An id that the catalogue lacks is skipped here but keeps its count, so it is still
        // saved.
        if (const ItemInfo* item = GetItem(id); item && count > 0) held.append({item, count});
    }
    return held;
}

InventoryHandler::Items InventoryHandler::GetInventory(
    const QList<ItemInfo::ItemCategory>& categories) const {
    Items held;
    for (const Holding& holding : GetInventory()) {
        if (categories.contains(holding.item->category)) held.append(holding.item);
    }
    return held;
}

int InventoryHandler::GetItemCount(QChar id) const {
    const auto found = std::ranges::find(inventory, id, &Counts::value_type::first);
    return found == inventory.end() ? 0 : found->second;
}

void InventoryHandler::PurchaseItem(QChar id, int count) {
    int& held = CountOf(inventory, id);
    // The sum is taken in 64 bits and capped, so 2147483640 held plus 10 gives 2147483647 rather
    // than an overflow.
    held =
        static_cast<int>(std::min<qint64>(qint64{held} + count, std::numeric_limits<int>::max()));
    changes_.Bump();
    OnChanged();
}

bool InventoryHandler::ConsumeItem(QChar id) {
    if (GetItemCount(id) <= 0) return false;
    --CountOf(inventory, id);
    changes_.Bump();
    DailyTaskController::Instance->InventoryCardConsumed(id);
    // A held id without a catalogue entry is still consumed; only its analytics event is left out.
    if (const ItemInfo* item = GetItem(id)) {
        AnalyticsController::LogEvent("ItemConsumed_" + item->EventName());
    }
    OnChanged();
    return true;
}

const ItemInfo* InventoryHandler::GetRandomReward(RarityType rarity) const {
    return GetItem(rarity == RarityType::Legendary ? C_Rename : C_Room);
}

const ItemInfo* InventoryHandler::GetRandomDrop(RarityType rarity) const {
    if (rarity == RarityType::Rare) return GetItem(C_LegendaryScratch);
    if (rarity == RarityType::Legendary) return GetItem(C_Rename);
    // Repeated entries are weights: of the seven places gold has four, silver two and C_Room one.
    constexpr std::array kCommonDrops{C_Room,          C_GoldenScratch, C_GoldenScratch,
                                      C_GoldenScratch, C_GoldenScratch, C_SilverScratch,
                                      C_SilverScratch};
    return GetItem(Random::Pick(kCommonDrops));
}

Json InventoryHandler::GetPurchasedData(Json data) const {
    if (!data.is_object()) data = Json::object();
    data["II"] = GetCombinedItemsListFromDictionary(inventory);
    return data;
}

bool InventoryHandler::SetPurchasedData(const Json& data, int /*serializationVersion*/) {
    const std::optional<Counts> loaded = ParseFromDictionary(data, "II");
    if (!loaded) return false;
    changes_.Set(inventory, *loaded);
    OnChanged();
    return true;
}

// The reference points into the list, so it must be used before another id is added.
int& InventoryHandler::CountOf(Counts& counts, QChar id) {
    const auto found = std::ranges::find(counts, id, &Counts::value_type::first);
    return found == counts.end() ? counts.emplaceBack(id, 0).second : found->second;
}

Json InventoryHandler::GetCombinedItemsListFromDictionary(const Counts& counts) {
    Json list = Json::array();
    // The id comes first and the count follows, so ten of 'H' become "H10".
    for (const auto& [id, count] : counts) list.push_back(QString(id + QString::number(count)));
    return list;
}

std::optional<InventoryHandler::Counts> InventoryHandler::ParseFromDictionary(
    const Json& data, std::string_view key) {
    const Json& list = json::Field(data, key);
    if (!list.is_null() && !list.is_array()) return std::nullopt;

    // Saved entries overwrite the starting counts, so "R0" keeps a used-up item at 0, while an id
    // absent from the list keeps its starting count. If an id occurs twice, the last readable
    // entry wins.
    Counts counts = StartingCounts();
    for (const Json& element : list) {
        const QString text = json::AsText(element).value_or(QString());
        bool isNumber = false;
        // Empty text or a lone id gives no number, so front() below is reached only with a
        // character to read.
        const int count = text.mid(1).toInt(&isNumber);
        // One damaged entry does not cost the player the others.
        if (isNumber && count >= 0) {
            CountOf(counts, text.front()) = count;
        } else {
            Log::Warning("An item of the inventory cannot be read, so it is left out.");
        }
    }
    return counts;
}

}  // namespace orvane
