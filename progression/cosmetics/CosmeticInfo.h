#pragma once

#include <QUrl>

#include "foundation/RarityType.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/Json.h"
#include "progression/cosmetics/skeleton/Skeleton.h"

namespace orvane {

/// What every catalogue entry has. Each family adds its content, says which of its entries must be
/// unlocked, and which of them a reward of some rarity may be.
struct CosmeticInfo {
    int id = 0;
    Global::CurrencyType currency = Global::CurrencyType::None;
    int cost = 0;

    explicit CosmeticInfo(JsonReader& in);
};

/// An entry that is free, has a price, or can only be won.
struct EarnableInfo : CosmeticInfo {
    bool isEarneable = false;

    explicit EarnableInfo(JsonReader& in);
    bool NeedsUnlocking() const;
    /// The rarity that its price stands for.
    RarityType Rarity() const;
};

struct ChatMessageInfo : EarnableInfo {
    QString message;

    explicit ChatMessageInfo(JsonReader& in);
    bool IsRewardOf(RarityType wanted) const;
};

struct DeckBackInfo : EarnableInfo {
    QUrl sprite;

    explicit DeckBackInfo(JsonReader& in);
    bool IsRewardOf(RarityType wanted) const;
};

struct EmoticonInfo : CosmeticInfo {
    Skeleton animation;
    /// Upwards, in the skeleton's units.
    double offsetY = 0;
    RarityType rarity = RarityType::Common;

    explicit EmoticonInfo(JsonReader& in);
    bool NeedsUnlocking() const { return rarity != RarityType::Common; }
    bool IsRewardOf(RarityType wanted) const { return rarity == wanted; }
    QString SoundName() const { return "Emoticon_" + QString::number(id); }
};

/// Its id is a ThemeType.
struct ThemeInfo : CosmeticInfo {
    QString title;
    QUrl sprite;

    explicit ThemeInfo(JsonReader& in);
    bool NeedsUnlocking() const { return cost != 0; }
};

}  // namespace orvane
