/*
 * Fills the selection panel with the selected messages and gives it both counts. No per-row limit
 * is passed, so each cloned row takes as many messages as it has cells.
 */
#include "progression/cosmetics/ui/ChatSelectedMessagesUI.h"

#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/ui/ChatPurchaseUI.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"

namespace orvane {

void ChatSelectedMessagesUI::Fill() {
    const auto messages = ChatMessageHandler::Instance->GetSelectedMessages();
    FillGrid(barRef, messages, &ChatMessageDisplayUI::SetMessage);
    selectedCount = static_cast<int>(messages.size());
    maxAllowed = ChatMessageHandler::maxAllowed;
}

void ChatSelectedMessagesUI::OpenShop() { ChatPurchaseUI::ShowUI(); }

}  // namespace orvane
