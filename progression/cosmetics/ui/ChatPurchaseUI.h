/*
 * Declares the screen that sells quick-chat messages and picks the ones in use. Tabs from the
 * multi-choice base switch between its two views, and ChatMessagePressed takes the cell that was
 * pressed.
 */
#pragma once

#include "progression/cosmetics/ui/ChatMessageStoreElementUI.h"
#include "progression/cosmetics/ui/MultiChoiceShop.h"

namespace orvane {

/// The shop of quick-chat messages.
class ChatPurchaseUI : public MULTI_CHOICE_SHOP(ChatPurchaseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, allMessagesView)
    FIELD(QQuickItem, selectedMessagesView)
    FIELD(orvane::RowTemplate, messagesBar)

    static ChatPurchaseUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Chat/ChatPurchase"); }

    void ChatMessagePressed(ChatMessageStoreElementUI* cell);

protected:
    void Start() override;
    void ShowView(bool isAll) override;
};

}  // namespace orvane
