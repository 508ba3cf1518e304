/*
 * Lists a bundle as rows and later grants what it holds. SetReward shows emoticon cards as
 * promises, while SetFinalReward copies another widget's bundle and draws real emoticons for its
 * cards. CollectReward grants items, coins and those drawn emoticons, so the final form must be
 * set before cards can pay out.
 */
#include "progression/rewards/ui/RewardElementUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/items/InventoryHandler.h"
#include "progression/items/ui/ItemInventoryDisplayUI.h"
#include "progression/rewards/RewardTable.h"
#include "progression/rewards/ui/EmoticonCardDisplayUI.h"

namespace orvane {

void RewardElementUI::SetReward(QList<ScratchCard> items, int coinCount,
                                QList<EmoticonCard> cards) {
    scratchCards = std::move(items);
    emoticonCards = std::move(cards);
    // Without this, a reused widget would still grant the emoticons drawn for its previous bundle.
    emoticons.clear();
    item->Clear();
    emoticon->Clear();

    // The loops read the members, because the parameters have been moved from.
    for (const ScratchCard& line : scratchCards) {
        SetItem(InventoryHandler::Instance->GetItem(line.Id), line.Amount);
    }
    // Must precede the cards, whose scale depends on coinsAmount.
    SetCoins(coinCount);
    for (const EmoticonCard& card : emoticonCards) SetEmoticonCard(card);
}

void RewardElementUI::SetReward(const ChallengeRewards& bundle) {
    SetReward(bundle.ScratchCards, bundle.Coins, bundle.EmoticonCards);
}

void RewardElementUI::SetFinalReward(const RewardElementUI* source) {
    // Passes no cards, so no promise rows appear; the cards are stored afterwards, which keeps
    // HasAnyRewardToCollect true for a bundle of cards alone.
    SetReward(source->scratchCards, source->coinsAmount);
    emoticonCards = source->emoticonCards;
    for (const EmoticonCard& card : emoticonCards) {
        // Draws once for each promised emoticon: a card with Amount 3 gives up to three rows. A
        // null draw adds neither a row nor a grant.
        for (int i = 0; i < card.Amount; ++i) {
            const EmoticonInfo* drawn = EmoticonsHandler::Instance->GetRandomReward(card.Rarity);
            if (drawn) SetEmoticon(drawn);
        }
    }
}

bool RewardElementUI::HasAnyRewardToCollect() const {
    return coinsAmount > 0 || !scratchCards.isEmpty() || !emoticonCards.isEmpty();
}

// Nothing is cleared afterwards, so each call grants the bundle again; ChallengeRewardPopup lets
// only one through.
void RewardElementUI::CollectReward() {
    GrantItemsAndCoins(scratchCards, coinsAmount);
    for (const EmoticonInfo* won : emoticons) {
        EmoticonsHandler::Instance->PurchaseEmoticon(won->id);
        AnalyticsController::LogEvent("EmoticonRewarded_" + QString::number(won->id));
    }
}

void RewardElementUI::SetItem(const ItemInfo* info, int count) {
    item->Clone<ItemInventoryDisplayUI>()->SetItem(info, count);
}

void RewardElementUI::SetCoins(int amount) {
    coinsAmount = amount;
    coins = StringFormatMethods::CommaFormatted(amount);
}

void RewardElementUI::SetEmoticonCard(const EmoticonCard& card) {
    constexpr double kLoneCardScale = 1.7;
    auto* row = emoticon->Clone<EmoticonCardDisplayUI>();
    row->SetItem(card);
    // Cards are enlarged when they are the whole reward: with 0 coins and no items the scale is
    // 1.7, while 50 coins leave it unchanged.
    if (coinsAmount == 0 && scratchCards.isEmpty()) row->setScale(kLoneCardScale);
}

void RewardElementUI::SetEmoticon(const EmoticonInfo* info) {
    emoticons.append(info);
    emoticon->Clone<EmoticonCardDisplayUI>()->SetEmoticonInfo(info);
}

}  // namespace orvane
