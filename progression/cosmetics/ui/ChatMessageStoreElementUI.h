#pragma once

#include "progression/cosmetics/ui/ChatMessageDisplayUI.h"

namespace orvane {

/// A message in the shop, with a box to tick once the player owns it.
class ChatMessageStoreElementUI : public ChatMessageDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(bool, toggleObject)

    void SetMessage(const ChatMessageInfo* message) override {
        ChatMessageDisplayUI::SetMessage(message);
        toggleObject = !lockIcon;
    }
};

}  // namespace orvane
