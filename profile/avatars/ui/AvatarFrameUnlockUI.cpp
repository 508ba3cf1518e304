/*
 * Shows the frame beside the player's own avatar and hands the offer, with its success callback,
 * to the card.
 */
#include "profile/avatars/ui/AvatarFrameUnlockUI.h"

#include "profile/ProfileHandler.h"

namespace orvane {

// `frameInfo` must not be null, although SetFrame would accept that.
void AvatarFrameUnlockUI::SetFrameInfo(const AvatarFrameInfo* frameInfo, Action onSuccess) {
    frameUI->SetFrame(frameInfo);
    wearer = ProfileHandler::Instance->Profile.avatar->sprite;
    using enum UnlockCard::Source;
    const auto source = frameInfo->type == AvatarFrameType::Reward ? Collections : Shop;
    card->Offer(*frameInfo, "frame", source, std::move(onSuccess));
}

}  // namespace orvane
