/*
 * Keeps one selected card back and the list of unlocked ones, over a catalogue that is read at
 * construction. The selection is held as an id and looked up on each request.
 */
#pragma once

#include "progression/cosmetics/CosmeticHandler.h"

namespace orvane {

/// The player's card backs.
class DeckBackHandler : public CosmeticHandler<DeckBackInfo, int> {
public:
    static inline Ref<DeckBackHandler> Instance;

    DeckBackHandler() : CosmeticHandler(DeckBackInfoScriptable("DeckBacks", "cards")) {}

    Entries GetDeckBacks() const { return catalogue_.All(); }
    /// Null when a save names an id that the catalogue lacks.
    const DeckBackInfo* GetSelectedDeckBack() const { return GetDeckBack(selected); }
    const DeckBackInfo* GetDeckBack(int id) const { return catalogue_.Find(id); }

    // Checks neither ownership nor the catalogue, so the caller must pass an id that the player
    // may use.
    void Select(int id) { changes_.Set(selected, id); }
    void PurchaseDeckBack(int id) { Unlock(id); }

    bool SetPurchasedData(const Json& data, int serializationVersion) {
        CosmeticSection section(data, serializationVersion, 'B');
        // An absent section selects id 0 and leaves nothing unlocked.
        return Restore(section, section.SelectedId());
    }

protected:
    void Awake() override { Instance = this; }
};

}  // namespace orvane
