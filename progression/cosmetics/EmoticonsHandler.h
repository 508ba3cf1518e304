#pragma once

#include "progression/cosmetics/CosmeticHandler.h"

namespace orvane {

/// The player's emoticons.
class EmoticonsHandler : public MultiChoiceHandler<EmoticonInfo, 6> {
public:
    static inline Ref<EmoticonsHandler> Instance;

    EmoticonsHandler();

    Entries GetEmoticons() const { return catalogue_.All(); }
    Entries GetSelectedEmoticons() const { return SelectedEntries(); }
    const EmoticonInfo* GetEmoticon(int id) const { return catalogue_.Find(id); }

    bool AddSelectedEmoticon(int id) { return AddSelected(id); }
    void RemoveSeletedEmoticon(int id) { RemoveSelected(id); }
    void PurchaseEmoticon(int id) { Unlock(id); }

    /// A list that comes out empty becomes the four emoticons that everyone starts with.
    bool SetPurchasedData(const Json& data, int serializationVersion);

protected:
    void Awake() override { Instance = this; }
};

}  // namespace orvane
