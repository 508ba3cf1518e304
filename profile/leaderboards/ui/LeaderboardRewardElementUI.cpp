/*
 * Looks up a rank's reward, keeps it in reward_ and draws it as item rows and a coin text.
 * Collecting grants that kept copy, so SetReward has to come first.
 */
#include "profile/leaderboards/ui/LeaderboardRewardElementUI.h"

#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/Global.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"
#include "progression/rewards/RewardTable.h"

namespace orvane {

void LeaderboardRewardElementUI::SetReward(int rank, LeaderboardType leaderboard) {
    reward_ = RankReward(rank, leaderboard);
    // Removes the rows of an earlier call, so a second SetReward replaces them instead of adding
    // to them.
    item->Clear();
    for (const ScratchCard& cards : reward_.ScratchCards) SetItem(cards);
    SetCoins(reward_.Coins);
}

void LeaderboardRewardElementUI::SetItem(const ScratchCard& cards) {
    // A card whose id has no item info gets no row.
    if (const ItemInfo* info = InventoryHandler::Instance->GetItem(cards.Id)) {
        item->Clone<ItemInventoryDisplayUI>()->SetItem(info, cards.Amount);
    }
}

void LeaderboardRewardElementUI::SetCoins(int amount) {
    coins = amount > 0 ? StringFormatMethods::CommaFormatted(amount) : QString();
}

void LeaderboardRewardElementUI::CollectReward() const {
    GrantItemsAndCoins(reward_.ScratchCards, reward_.Coins);
}

}  // namespace orvane
