#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/RowTemplate.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

struct EmoticonInfo;
struct ItemInfo;

/// Lists a bundle of items, coins and emoticon cards, and grants it.
class RewardElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes an ItemInventoryDisplayUI.
    FIELD(orvane::RowTemplate, item)
    /// Makes an EmoticonCardDisplayUI.
    FIELD(orvane::RowTemplate, emoticon)
    STATE(QString, coins)
    STATE(int, coinsAmount)

    QList<ScratchCard> scratchCards;
    QList<EmoticonCard> emoticonCards;

    /// Emoticon cards shown this way grant nothing.
    void SetReward(QList<ScratchCard> items, int coinCount, QList<EmoticonCard> cards = {});
    void SetReward(const ChallengeRewards& bundle);
    /// Shows the other widget's bundle with its emoticon cards turned into random emoticons.
    void SetFinalReward(const RewardElementUI* source);

    bool HasAnyRewardToCollect() const;
    void CollectReward();

private:
    void SetItem(const ItemInfo* info, int count);
    void SetCoins(int amount);
    void SetEmoticonCard(const EmoticonCard& card);
    void SetEmoticon(const EmoticonInfo* info);

    QList<const EmoticonInfo*> emoticons;
};

}  // namespace orvane
