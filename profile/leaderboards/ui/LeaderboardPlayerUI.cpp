/*
 * Fills a row with a player's profile, wins, rank and the reward for that rank.
 */
#include "profile/leaderboards/ui/LeaderboardPlayerUI.h"

namespace orvane {

void LeaderboardPlayerUI::SetPlayer(const LeaderboardPlayer& player, int playerRank,
                                    LeaderboardType leaderboard) {
    profile->SetProfile(player.profile);
    wins = QString::number(player.wins);
    place = playerRank;
    rank = playerRank > 0 ? QString::number(playerRank) + '.' : QString("-");
    // Without a rank there is no reward to look up, so the element is left as it was.
    if (playerRank > 0) reward->SetReward(playerRank, leaderboard);
}

}  // namespace orvane
