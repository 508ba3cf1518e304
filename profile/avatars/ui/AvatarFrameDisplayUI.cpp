/*
 * Copies a frame's look into the widget's properties, with its lock state as AvatarFrameHandler
 * reports it at that moment.
 */
#include "profile/avatars/ui/AvatarFrameDisplayUI.h"

#include "profile/avatars/AvatarFrameHandler.h"

namespace orvane {

void AvatarFrameDisplayUI::SetFrame(const AvatarFrameInfo* frame) {
    if (!frame) return SetActive(false);
    Frame = frame;
    image = frame->sprite;
    material = frame->material;
    lockObject = !AvatarFrameHandler::Instance->IsPurchased(frame);
}

}  // namespace orvane
