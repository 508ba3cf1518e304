/*
 * Turns a card back into what its widget shows: picture, rarity colour, price, lock and check
 * mark. Setting the same entry again refreshes the lock and mark after a purchase.
 */
#pragma once

#include "progression/cosmetics/DeckBackHandler.h"
#include "progression/cosmetics/ui/CosmeticDisplayUI.h"

namespace orvane {

/// Shows a card back.
class DeckBackDisplayUI : public CosmeticDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QUrl, image)

    const DeckBackInfo* DeckBack = nullptr;

    /// Null changes nothing.
    void SetDeckBack(const DeckBackInfo* deckBack) {
        if (!deckBack) return;
        DeckBack = deckBack;
        image = deckBack->sprite;
        frame = RarityColor(deckBack->Rarity());
        ShowStanding(*DeckBackHandler::Instance, deckBack);
    }
};

}  // namespace orvane
