#pragma once

#include "foundation/RarityType.h"
#include "foundation/wallet/Global.h"

// The tables that turn one random value from 0 to 1 into a prize.
namespace orvane {

struct CurrencyPrize {
    Global::CurrencyType currency = Global::CurrencyType::None;
    int amount = 0;
};

enum class PrizeKind { Currency, ChatMessage, Avatar, DeckBack, Emoticon, ItemDrop, ItemReward };

/// An amount, or the kind and rarity of something that is still to be picked from its catalogue.
struct PrizeDraw {
    PrizeKind kind;
    RarityType rarity = RarityType::Common;
    CurrencyPrize money{};
};

/// Classified within the first share, Rare within the second, Legendary beyond both.
RarityType GetRarityFromProbability(double value, double classifiedShare, double rareShare);

/// What the winner of a match may find.
PrizeDraw DrawWinnerPrize(double value);
/// `grade` is 0 for a silver card, 1 for a golden one and anything else for a legendary one.
PrizeDraw DrawScratchPrize(int grade, double value);
/// The lucky wheel's segment, 0 to 7.
int DrawWheelSegment(double value);

}  // namespace orvane
