#pragma once

#include "platform/engine/Json.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

/// The bundle that a catalogue entry describes with its optional keys "wins", "coins", "items"
/// (item id to amount) and "emoticons" (rarity to amount).
ChallengeRewards ReadRewards(const Json& entry);

}  // namespace orvane
