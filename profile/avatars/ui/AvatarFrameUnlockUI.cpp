#include "profile/avatars/ui/AvatarFrameUnlockUI.h"

#include "profile/ProfileHandler.h"

namespace orvane {

void AvatarFrameUnlockUI::SetFrameInfo(const AvatarFrameInfo* frameInfo, QObject* seller,
                                       Action onSuccess) {
    frameUI->SetFrame(frameInfo);
    wearer = ProfileHandler::Instance->Profile.avatar->sprite;
    if (frameInfo->type != AvatarFrameType::Reward) {
        return card->Offer("frame", frameInfo->currency, frameInfo->cost, seller, onSuccess);
    }
    card->description =
        "This avatar frame is a part of some reward collection. When available, Compete in "
        "specific event or season pass to get this frame.";
}

}  // namespace orvane
