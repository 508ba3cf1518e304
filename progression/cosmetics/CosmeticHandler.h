#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/Revision.h"
#include "progression/cosmetics/CosmeticCatalogue.h"
#include "progression/cosmetics/CosmeticSection.h"

namespace orvane {

/// What the player owns and has selected of one family. `Selection` is one id or a list of ids. A
/// handler takes no money and writes no file: its callers pay, and the profile saves.
template <class Info, class Selection>
class CosmeticHandler : public Component {
public:
    using Entries = QList<const Info*>;

    /// Moves with every change of what is owned or selected.
    const Revision& Changes() const { return changes_; }
    const QList<int>& Unlocked() const { return unlocked; }

    bool IsPurchased(const Info* entry) const {
        return !entry->NeedsUnlocking() || unlocked.contains(entry->id);
    }

    bool IsSelected(const Info* entry) const {
        if constexpr (kSelectsOne) {
            return selected == entry->id;
        } else {
            return selected.contains(entry->id);
        }
    }

    /// Possibly one that the player owns already; null when the catalogue has none to offer.
    const Info* GetRandomReward(RarityType rarity) const {
        const Entries matches =
            catalogue_.Where([rarity](const Info& entry) { return entry.IsRewardOf(rarity); });
        return matches.isEmpty() ? nullptr : Random::Pick(matches);
    }

    /// Adds this family's keys to the map.
    Json GetPurchasedData(Json data = {}) const {
        if (!data.is_object()) data = Json::object();
        if constexpr (kSelectsOne) {
            data["S"] = json::Decimal(selected);
        } else {
            CosmeticSection::WriteIds(data, "S", selected);
        }
        CosmeticSection::WriteIds(data, "U", unlocked);
        return data;
    }

protected:
    explicit CosmeticHandler(CosmeticCatalogue<Info> catalogue)
        : catalogue_(std::move(catalogue)) {}

    void Unlock(int id) {
        if (unlocked.contains(id)) return;
        unlocked.append(id);
        changes_.Bump();
    }

    Entries SelectedEntries() const {
        return catalogue_.Where([this](const Info& entry) { return IsSelected(&entry); });
    }

    /// False, and nothing changes, when the section is malformed.
    bool Restore(CosmeticSection& section, Selection selection) {
        const QList<int> owned = section.UnlockedIds();
        if (!section.Ok()) return false;
        changes_.Set(selected, std::move(selection));
        changes_.Set(unlocked, owned);
        return true;
    }

    // Every change goes through changes_.
    Selection selected{};
    QList<int> unlocked;
    Revision changes_;
    const CosmeticCatalogue<Info> catalogue_;

private:
    static constexpr bool kSelectsOne = std::is_same_v<Selection, int>;
};

/// A family of which the player takes several entries into a match.
template <class Info, int Limit>
class MultiChoiceHandler : public CosmeticHandler<Info, QList<int>> {
public:
    static constexpr int maxAllowed = Limit;

protected:
    using CosmeticHandler<Info, QList<int>>::CosmeticHandler;

    /// False when the selection is full.
    bool AddSelected(int id) {
        if (this->selected.size() >= maxAllowed) return false;
        if (this->selected.contains(id)) return true;
        this->selected.append(id);
        this->changes_.Bump();
        return true;
    }

    void RemoveSelected(int id) {
        if (this->selected.removeAll(id) > 0) this->changes_.Bump();
    }
};

}  // namespace orvane
