/*
 * Mirrors the chat handler's state into the button on each Update and forwards presses; without a
 * handler both flags are false and presses do nothing.
 */
#include "multiplayer/livechat/ui/LiveChatButtonUI.h"

#include "multiplayer/livechat/LiveChatHandler.h"

namespace orvane {

void LiveChatButtonUI::OnButtonPressed(const QString& name) {
    if (LiveChatHandler::Instance) LiveChatHandler::Instance->OnButtonPressed(name);
}

void LiveChatButtonUI::Update() {
    const LiveChatHandler* chat = LiveChatHandler::Instance;
    hasPlayers = chat && !chat->OnlineFriends.isEmpty();
    alert = chat && chat->alert;
}

}  // namespace orvane
