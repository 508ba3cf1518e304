/*
 * Fills the speech bubble from a message and, if asked, fits its width to the text a frame later.
 */
#include "progression/cosmetics/ui/ChatMessageDisplayUI.h"

#include "progression/cosmetics/ChatMessageHandler.h"

namespace orvane {

void ChatMessageDisplayUI::SetMessage(const ChatMessageInfo* message) {
    if (!message) return;
    Message = message;
    messageText = message->message;
    frame = RarityColor(message->Rarity());
    ShowStanding(*ChatMessageHandler::Instance, message);
    // The wait lets the template measure the new text first.
    if (controlWidth) After(NextFrame(), [this] { FitWidth(); });
}

void ChatMessageDisplayUI::FitWidth() {
    constexpr double kPadding = 60;
    // Remembers the first width: from 200, a text of 170 gives 230, and one of 100 gives 200
    // again.
    if (currentWidth < 0) currentWidth = width();
    setWidth(std::max(currentWidth, textWidth + kPadding));
}

}  // namespace orvane
