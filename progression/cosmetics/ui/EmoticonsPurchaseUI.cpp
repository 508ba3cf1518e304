/*
 * Runs the emoticon shop, where several emoticons can be selected at once. Start builds the grid
 * and routes presses to EmoticonPressed, which deselects, offers for sale or selects, depending on
 * the cell's state.
 */
#include "progression/cosmetics/ui/EmoticonsPurchaseUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/cosmetics/ui/EmoticonUnlockUI.h"

namespace orvane {

void EmoticonsPurchaseUI::Start() {
    MultiChoiceShop::Start();
    const auto cells = FillGrid(emoticonsBar, EmoticonsHandler::Instance->GetEmoticons(),
                                &EmoticonDisplayUI::SetEmoticon);
    ReportPresses(cells, this, &EmoticonsPurchaseUI::EmoticonPressed);
    // A blank row, so that the last emoticons can be scrolled clear of the screen's edge.
    FillRow(GetClonedSibling(emoticonsBar), {}, &EmoticonDisplayUI::SetEmoticon);
}

void EmoticonsPurchaseUI::ShowView(bool isAll) {
    allView->setVisible(isAll);
    selectedView->setVisible(!isAll);
}

void EmoticonsPurchaseUI::EmoticonPressed(EmoticonDisplayUI* cell) {
    EmoticonsHandler* handler = EmoticonsHandler::Instance;
    const EmoticonInfo* emoticon = cell->Emoticon;
    if (cell->IsSelected()) {
        handler->RemoveSeletedEmoticon(emoticon->id);
    } else if (!handler->IsPurchased(emoticon)) {
        if (EmoticonUnlockUI* shown = EmoticonUnlockUI::ShowUI())
            shown->SetEmoticonInfo(emoticon, [=, cell = Ref(cell)] {
                handler->PurchaseEmoticon(emoticon->id);
                // Refreshes lock and mark only. Unlike the card back shop, no second press is
                // raised here, so the player presses again to select.
                if (cell) cell->SetEmoticon(emoticon);
                AnalyticsController::LogEvent("EmoticonPurchased_" + QString::number(emoticon->id));
            });
    } else if (handler->AddSelectedEmoticon(emoticon->id)) {
        AnalyticsController::LogEvent("EmoticonSelected_" + QString::number(emoticon->id));
    } else {
        // The handler refused an owned, unselected emoticon, which is taken to mean that the
        // selection is full.
        ShowMaxSelected("emoticons");
    }
    // Asks the handler again instead of flipping the mark, because an addition may have been
    // refused or a purchase may still be waiting in the pop-up.
    cell->checkMark = handler->IsSelected(emoticon);
}

}  // namespace orvane
