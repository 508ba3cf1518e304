#pragma once

#include "progression/cosmetics/ui/CosmeticDisplayUI.h"

namespace orvane {

/// Shows a quick-chat message in a speech bubble.
class ChatMessageDisplayUI : public CosmeticDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, messageText)
    /// The bubble grows with its text, and never gets narrower than it first was.
    STATE(bool, controlWidth)
    /// The room that the text needs, which the template measures.
    STATE(double, textWidth)

    const ChatMessageInfo* Message = nullptr;

    /// Null changes nothing.
    virtual void SetMessage(const ChatMessageInfo* message);

private:
    void FitWidth();

    double currentWidth = -1;
};

}  // namespace orvane
