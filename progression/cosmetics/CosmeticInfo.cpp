/*
 * Builds catalogue entries from JSON and decides which of them start locked and which may be given
 * as a reward. The shared fields are read by the base constructors before a family's own, all
 * through one reader, which the catalogue checks once the entry is complete.
 */
#include "progression/cosmetics/CosmeticInfo.h"

#include "platform/engine/Resources.h"
#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {

CosmeticInfo::CosmeticInfo(JsonReader& in)
    : id(in.Int("id")),
      currency(Global::FromName(in.TextOr("currency"))),
      cost(in.IntOr("cost", 0)) {}

EarnableInfo::EarnableInfo(JsonReader& in)
    : CosmeticInfo(in), isEarneable(in.BoolOr("isEarneable", false)) {}

bool EarnableInfo::NeedsUnlocking() const {
    // A price needs both a currency and a cost: 50 with no currency is free.
    return isEarneable || (currency != Global::CurrencyType::None && cost != 0);
}

RarityType EarnableInfo::Rarity() const {
    // The cost is not handed over, so entries at 50 and at 500 in one currency have the same
    // rarity.
    const ProfileAvatarInfo pricedAlike{.isEarneable = isEarneable, .currency = currency};
    return ProfileAvatarHandler::GetRarity(&pricedAlike);
}

ChatMessageInfo::ChatMessageInfo(JsonReader& in) : EarnableInfo(in), message(in.Text("message")) {}

bool ChatMessageInfo::IsRewardOf(RarityType wanted) const {
    const bool hasPrice = wanted == RarityType::Classified || wanted == RarityType::Rare;
    // Wanted rarities without a price, such as Common, draw from the earnable messages.
    return hasPrice ? Rarity() == wanted : isEarneable;
}

DeckBackInfo::DeckBackInfo(JsonReader& in)
    : EarnableInfo(in), sprite(resources::Sprite(in.Text("sprite"))) {}

bool DeckBackInfo::IsRewardOf(RarityType wanted) const {
    if (wanted == RarityType::Legendary) return isEarneable;
    // Common, like the others without a case here, draws from the Classified card backs.
    return Rarity() == (wanted == RarityType::Rare ? wanted : RarityType::Classified);
}

EmoticonInfo::EmoticonInfo(JsonReader& in)
    : CosmeticInfo(in),
      animation(Skeleton::Load(in.Text("animation"))),
      offsetY(in.DoubleOr("offsetY", 0)),
      rarity(RarityFromName(in.Text("rarity"))) {}

ThemeInfo::ThemeInfo(JsonReader& in)
    : CosmeticInfo(in), title(in.Text("title")), sprite(resources::Sprite(in.Text("sprite"))) {}

}  // namespace orvane
