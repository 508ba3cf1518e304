/*
 * Shows a message with an offer to unlock it. ShowUI creates the screen, and SetMessageInfo then
 * fills the bubble and gives the card the entry and the action to run on success.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/cosmetics/ui/ChatMessageDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Offers one quick-chat message.
class ChatMessageUnlockUI : public BASE_UI(ChatMessageUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::UnlockCard, card)
    FIELD(orvane::ChatMessageDisplayUI, displayUI)

    static ChatMessageUnlockUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Chat/MessageUnlock");
    }

    // The message must not be null, since it is dereferenced for the card.
    void SetMessageInfo(const ChatMessageInfo* messageInfo, Action onSuccess) {
        displayUI->SetMessage(messageInfo);
        card->Offer(*messageInfo, "message", UnlockCard::SourceOf(*messageInfo),
                    std::move(onSuccess));
    }
};

}  // namespace orvane
