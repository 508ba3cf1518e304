#pragma once

#include "foundation/RarityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Revision.h"
#include "progression/items/ItemInfoScriptable.h"

namespace orvane {

/// The item catalogue and how many of each item the player holds. It takes no money and writes no
/// file: its callers pay, and the profile saves.
class InventoryHandler : public Component {
public:
    using Items = QList<const ItemInfo*>;
    struct Holding {
        const ItemInfo* item;
        int count;
    };

    static constexpr char C_Rename = 'R';
    static constexpr char C_Room = 'H';
    static constexpr char C_SilverScratch = 'S';
    static constexpr char C_GoldenScratch = 'G';
    static constexpr char C_LegendaryScratch = 'L';

    static inline Ref<InventoryHandler> Instance;

    /// Raised after any count has changed.
    Event<> OnChanged;

    Items GetItems() const;
    Items GetPurchasableItems() const;
    /// Null when the catalogue lacks the id.
    const ItemInfo* GetItem(QChar id) const;

    /// The catalogue items that are held at least once, in the order in which they first came.
    QList<Holding> GetInventory() const;
    Items GetInventory(const QList<ItemInfo::ItemCategory>& categories) const;
    int GetItemCount(QChar id) const;

    void PurchaseItem(QChar id, int count = 1);
    /// False, and nothing changes, when none is held.
    bool ConsumeItem(QChar id);

    /// The item that a scratch card pays.
    const ItemInfo* GetRandomReward(RarityType rarity) const;
    /// The item that the winner of a match finds.
    const ItemInfo* GetRandomDrop(RarityType rarity) const;

    /// Moves with every change of a count.
    const Revision& Changes() const { return changes_; }
    /// Adds "II" to the map.
    Json GetPurchasedData(Json data = {}) const;
    /// Null gives a new player's inventory. False, and nothing changes, when "II" is no list.
    bool SetPurchasedData(const Json& data, int serializationVersion);

protected:
    void Awake() override { Instance = this; }

private:
    /// In insertion order. An entry stays when its count falls to 0, or a load would bring the
    /// starting items back.
    using Counts = QList<std::pair<QChar, int>>;

    static Counts StartingCounts() { return {{C_Rename, 1}, {C_Room, 10}}; }
    static int& CountOf(Counts& counts, QChar id);
    static Json GetCombinedItemsListFromDictionary(const Counts& counts);
    static std::optional<Counts> ParseFromDictionary(const Json& data, std::string_view key);

    const ItemInfoScriptable items = ItemInfoScriptable::Load();
    /// Every change goes through changes_.
    Counts inventory = StartingCounts();
    Revision changes_;
};

}  // namespace orvane
