#pragma once

#include "profile/leaderboards/LeaderboardType.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

/// What a rank, counted from 1, earns at the end of a period: nothing beyond the board's size.
ChallengeRewards RankReward(int rank, LeaderboardType leaderboard);

}  // namespace orvane
