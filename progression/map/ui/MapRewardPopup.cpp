/*
 * Shows a completed location's coins and frame, and on "Apply" puts the frame on the player before
 * closing.
 */
#include "progression/map/ui/MapRewardPopup.h"

#include "foundation/text/StringFormatMethods.h"
#include "profile/ProfileHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"

namespace orvane {

MapRewardPopup* MapRewardPopup::SetReward(const MapLocationRewards& rewards) {
    // Kept because "Apply" needs the frame after this call has returned; the coins are only
    // displayed here, not credited.
    Reward = rewards;
    coins = StringFormatMethods::CommaFormatted(rewards.Coins);
    frame->SetFrame(AvatarFrameHandler::Instance->GetFrame(rewards.Frame));
    return this;
}

void MapRewardPopup::OnButtonPressed(const QString& name) {
    if (name == "Apply") {
        AvatarFrameHandler::Instance->Select(Reward.Frame);
        ProfileHandler::Instance->Profile.avatarFrame = Reward.Frame;
    }
    // Stays last, since the handler reads Reward above.
    if (name == "Apply" || name == "Close") DestroyImmediate(this);
}

}  // namespace orvane
