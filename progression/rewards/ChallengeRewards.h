#pragma once

#include <QChar>
#include <QList>

#include "foundation/RarityType.h"

namespace orvane {

/// So many of one inventory item, which need not be a scratch card.
struct ScratchCard {
    QChar Id;
    int Amount = 0;

    bool operator==(const ScratchCard&) const = default;
};

/// The promise of so many random emoticons of one rarity.
struct EmoticonCard {
    RarityType Rarity = RarityType::Common;
    int Amount = 0;

    bool operator==(const EmoticonCard&) const = default;
};

/// What a challenge or a daily task pays.
struct ChallengeRewards {
    QList<ScratchCard> ScratchCards{};
    int Coins = 0;
    /// The wins at which a challenge's milestone is reached.
    int WinsRequired = 0;
    QList<EmoticonCard> EmoticonCards{};

    bool operator==(const ChallengeRewards&) const = default;
};

}  // namespace orvane
