/*
 * Lists the catalogue's messages as cells and turns a press into deselecting, offering or
 * selecting one. Start fills the grid and connects the cells to one method, which changes the
 * selection through ChatMessageHandler.
 */
#include "progression/cosmetics/ui/ChatPurchaseUI.h"

#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/ui/ChatMessageUnlockUI.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"

namespace orvane {

void ChatPurchaseUI::Start() {
    MultiChoiceShop::Start();
    const auto cells = FillGrid(messagesBar, ChatMessageHandler::Instance->GetMessages(),
                                &ChatMessageStoreElementUI::SetMessage);
    ReportPresses(cells, this, &ChatPurchaseUI::ChatMessagePressed);
}

void ChatPurchaseUI::ShowView(bool isAll) {
    allMessagesView->setVisible(isAll);
    selectedMessagesView->setVisible(!isAll);
}

void ChatPurchaseUI::ChatMessagePressed(ChatMessageStoreElementUI* cell) {
    ChatMessageHandler* handler = ChatMessageHandler::Instance;
    const ChatMessageInfo* message = cell->Message;
    if (cell->IsSelected()) {
        handler->RemoveSeletedMessage(message->id);
    } else if (!handler->IsPurchased(message)) {
        // The action may run after the cell is gone, so the cell is held by a Ref and tested
        // before use.
        if (ChatMessageUnlockUI* shown = ChatMessageUnlockUI::ShowUI())
            shown->SetMessageInfo(message, [=, cell = Ref(cell)] {
                // Unlocking does not select the message; that takes another press.
                handler->PurchaseChatMessage(message->id);
                if (cell) cell->SetMessage(message);
            });
    } else if (!handler->AddSelectedMessage(message->id)) {
        ShowMaxSelected("messages");
    }
    // Read back from the handler, so a message that was refused at the limit or is still on offer
    // stays unticked.
    cell->checkMark = handler->IsSelected(message);
}

}  // namespace orvane
