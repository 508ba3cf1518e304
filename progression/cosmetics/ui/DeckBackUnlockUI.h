/*
 * Fills every card of the fan with the same back, then hands the entry and the purchase action to
 * the shared card, which takes the payment.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/cosmetics/ui/DeckBackDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Offers one card back, shown as a fan.
class DeckBackUnlockUI : public BASE_UI(DeckBackUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::UnlockCard, card)
    FIELD_LIST(orvane::DeckBackDisplayUI, displayUI)

    static DeckBackUnlockUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/DeckBack/DeckBackUnlock");
    }

    void SetDeckBackInfo(const DeckBackInfo* deckBackInfo, Action onSuccess) {
        for (DeckBackDisplayUI* display : displayUI) display->SetDeckBack(deckBackInfo);
        // SourceOf gives an earnable back the text about rewards, and a price to the others.
        card->Offer(*deckBackInfo, "deck back", UnlockCard::SourceOf(*deckBackInfo),
                    std::move(onSuccess));
    }
};

}  // namespace orvane
