#pragma once

#include "platform/engine/Json.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

/// The bundle that a catalogue entry describes with its optional keys "wins", "coins", "items"
/// (item id to amount) and "emoticons" (rarity to amount).
ChallengeRewards ReadRewards(const Json& entry);

/// Makes them the player's. They are stored with the profile's next save.
void GrantItemsAndCoins(const QList<ScratchCard>& items, int coins);

}  // namespace orvane
