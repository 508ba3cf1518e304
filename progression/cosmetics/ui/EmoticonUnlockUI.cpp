/*
 * Derives the kind of offer from the rarity, then shows the emoticon, makes the offer and plays
 * the sound. Legendary points to rewards, Special to events, and other rarities get a price.
 */
#include "progression/cosmetics/ui/EmoticonUnlockUI.h"

#include "foundation/sound/SoundController.h"

namespace orvane {

void EmoticonUnlockUI::SetEmoticonInfo(const EmoticonInfo* emoticonInfo, Action onSuccess) {
    auto source = UnlockCard::Source::Shop;
    if (emoticonInfo->rarity == RarityType::Legendary) source = UnlockCard::Source::Rewards;
    if (emoticonInfo->rarity == RarityType::Special) source = UnlockCard::Source::Events;

    emoticonUI->SetEmoticon(emoticonInfo);
    card->Offer(*emoticonInfo, "emoticon", source, std::move(onSuccess));
    SoundController::PlaySound(emoticonInfo->SoundName());
}

}  // namespace orvane
