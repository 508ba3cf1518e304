/*
 * Fills the panel with the selected emoticons and sets both counts.
 */
#include "progression/cosmetics/ui/EmoticonsSelectedUI.h"

#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/cosmetics/ui/EmoticonsPurchaseUI.h"

namespace orvane {

void EmoticonsSelectedUI::Fill() {
    const auto emoticons = EmoticonsHandler::Instance->GetSelectedEmoticons();
    // Four emoticons share one row of four, while five are split into a row of three and a row of
    // two.
    FillGrid(barRef, emoticons, &EmoticonDisplayUI::SetEmoticon, emoticons.size() > 4 ? 3 : 4);
    selectedCount = static_cast<int>(emoticons.size());
    maxAllowed = EmoticonsHandler::maxAllowed;
}

void EmoticonsSelectedUI::OpenShop() { EmoticonsPurchaseUI::ShowUI(); }

}  // namespace orvane
