#include "multiplayer/livechat/ui/LiveChatCardUI.h"

#include "multiplayer/livechat/LiveChatHandler.h"

namespace orvane {

void LiveChatCardUI::SetProfile(const std::optional<ProfileInfo>& profile) {
    // Loading a social picture clears the lock status.
    const bool isUnread = lockIcon;
    ProfileDisplayUI::SetProfile(profile);
    SetLockStatus(isUnread);
}

void LiveChatCardUI::OnButtonPressed(const QString&) {
    LiveChatHandler::Instance->OnProfilePressed(this);
}

}  // namespace orvane
