/*
 * Reads reward bundles from catalogue JSON and grants their items and coins; emoticon cards are
 * read here but granted elsewhere.
 */
#include "progression/rewards/RewardTable.h"

#include "progression/items/InventoryHandler.h"

namespace orvane {

ChallengeRewards ReadRewards(const Json& entry) {
    JsonReader in(entry);
    ChallengeRewards rewards;
    rewards.Coins = in.IntOr("coins", 0);
    rewards.WinsRequired = in.IntOr("wins", 0);
    for (const auto& [id, amount] : json::Field(entry, "items").items()) {
        // Only the key's first character becomes the id, so a key must not be empty: "b" with 3
        // gives three of item b.
        rewards.ScratchCards.append(ScratchCard{QChar(id.front()), amount.get<int>()});
    }
    for (const auto& [rarity, amount] : json::Field(entry, "emoticons").items()) {
        rewards.EmoticonCards.append(
            EmoticonCard{RarityFromName(QString::fromStdString(rarity)), amount.get<int>()});
    }
    return rewards;
}

void GrantItemsAndCoins(const QList<ScratchCard>& items, int coins) {
    for (const ScratchCard& line : items)
        InventoryHandler::Instance->PurchaseItem(line.Id, line.Amount);
    // A bundle with zero coins makes no credit call.
    if (coins > 0) Global::CreditCurrency(Global::CurrencyType::Coins, coins);
}

}  // namespace orvane
