/*
 * Shows the reward for a rank and grants it if the claim agrees. The setters return the popup so
 * that calls can be chained. The destroy callback lets CloudLeaderboard::OfferReward finish, and
 * with it the wait for the next prize.
 */
#include "profile/leaderboards/ui/LeaderboardRewardPopup.h"

namespace orvane {

LeaderboardRewardPopup* LeaderboardRewardPopup::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/LeaderboardRewardPopup");
}

QString LeaderboardRewardPopup::GetLeaderboardName(LeaderboardType leaderboard) {
    return BoardInfoOf(leaderboard).title;
}

LeaderboardRewardPopup* LeaderboardRewardPopup::SetRewardRank(int rank,
                                                              LeaderboardType leaderboard) {
    description = "Hurray! Here is your " + GetLeaderboardName(leaderboard) +
                  " Leaderboard reward for rank <color=#E2CF71>" + QString::number(rank) +
                  "</color>.";
    reward->SetReward(rank, leaderboard);
    return this;
}

LeaderboardRewardPopup* LeaderboardRewardPopup::SetClaim(std::function<bool()> claim) {
    claim_ = std::move(claim);
    return this;
}

LeaderboardRewardPopup* LeaderboardRewardPopup::SetOnDestroyCallback(Action callback) {
    onDestroyAction = std::move(callback);
    return this;
}

void LeaderboardRewardPopup::CollectReward() {
    // The claim is taken out before it runs, so a second call finds an empty function and grants
    // nothing. The claim settles the period before the reward is granted.
    if (const auto claim = std::exchange(claim_, {}); claim && claim()) reward->CollectReward();
}

void LeaderboardRewardPopup::OnDestroy() {
    RewardScreen::OnDestroy();
    Invoke(onDestroyAction);
}

}  // namespace orvane
