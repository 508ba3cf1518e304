/*
 * Binds an emoticon to its widget: keeps the entry, colours the frame by rarity, shows price and
 * ownership, and starts the animation.
 */
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"

#include "progression/cosmetics/EmoticonsHandler.h"

namespace orvane {

void EmoticonDisplayUI::SetEmoticon(const EmoticonInfo* emoticon) {
    if (!emoticon) return;
    Emoticon = emoticon;
    frame = RarityColor(emoticon->rarity);
    ShowStanding(*EmoticonsHandler::Instance, emoticon);
    animator->Play(emoticon->animation, emoticon->offsetY);
}

}  // namespace orvane
