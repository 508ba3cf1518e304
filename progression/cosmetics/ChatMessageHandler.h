#pragma once

#include "progression/cosmetics/CosmeticHandler.h"

namespace orvane {

/// The player's quick-chat messages.
class ChatMessageHandler : public MultiChoiceHandler<ChatMessageInfo, 9> {
public:
    static inline Ref<ChatMessageHandler> Instance;

    ChatMessageHandler();

    Entries GetMessages() const { return catalogue_.All(); }
    Entries GetSelectedMessages() const { return SelectedEntries(); }
    const ChatMessageInfo* GetMessage(int id) const { return catalogue_.Find(id); }

    bool AddSelectedMessage(int id) { return AddSelected(id); }
    void RemoveSeletedMessage(int id) { RemoveSelected(id); }
    void PurchaseChatMessage(int id) { Unlock(id); }

    /// Null gives a new player's selection; a saved empty selection stays empty.
    bool SetPurchasedData(const Json& data, int serializationVersion);

protected:
    void Awake() override { Instance = this; }
};

}  // namespace orvane
