/*
 * Runs the card back shop, where one back is selected at a time. Start builds the grid and routes
 * presses to OnDeckBackPressed, which selects an owned back or offers an unowned one in a pop-up.
 */
#include "progression/cosmetics/ui/DeckBackStore.h"

#include "foundation/analytics/AnalyticsController.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/cosmetics/ui/DeckBackUnlockUI.h"

namespace orvane {

DeckBackStore* DeckBackStore::ShowUI() {
    if (Instance) SetAsLastSibling(Instance);
    return InstantiateOnce("Prefabs/UI/DeckBack/DeckBackStore");
}

void DeckBackStore::Start() {
    StackedUI::Start();
    const auto cells = FillGrid(barRef, DeckBackHandler::Instance->GetDeckBacks(),
                                &DeckBackDisplayUI::SetDeckBack);
    ReportPresses(cells, this, &DeckBackStore::OnDeckBackPressed);
    for (DeckBackDisplayUI* cell : cells) {
        // The border is a single item, so giving it a new parent cell also takes it off the old
        // one.
        if (cell->IsSelected()) selectedBorder->setParentItem(cell);
    }
}

void DeckBackStore::OnDeckBackPressed(DeckBackDisplayUI* cell) {
    DeckBackHandler* handler = DeckBackHandler::Instance;
    const DeckBackInfo* deckBack = cell->DeckBack;
    if (handler->IsPurchased(deckBack)) {
        selectedBorder->setParentItem(cell);
        handler->Select(deckBack->id);
        AnalyticsController::LogEvent("DeckBackSelected_" + QString::number(deckBack->id));
        return;
    }
    if (DeckBackUnlockUI* shown = DeckBackUnlockUI::ShowUI())
        shown->SetDeckBackInfo(deckBack, [=, cell = Ref(cell)] {
            handler->PurchaseDeckBack(deckBack->id);
            // The shop can close while the pop-up is open, so the cell is checked before use.
            if (cell) {
                cell->SetDeckBack(deckBack);
                // Raises the press again: the back is now owned, so this second pass selects it.
                cell->OnPressed();
            }
            AnalyticsController::LogEvent("DeckBackPurchased_" + QString::number(deckBack->id));
        });
}

}  // namespace orvane
