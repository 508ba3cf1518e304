#pragma once

#include <QVariantList>

#include "platform/engine/Json.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

/// What a bonus day or the VIP membership pays, from "Catalogues/DailyGifts".
class DailyGift {
public:
    /// The cycle of the daily bonus, in order.
    static QList<DailyGift> BonusDays();
    static DailyGift Vip();
    /// The prize for finishing all of a day's tasks.
    static ChallengeRewards Jackpot();

    /// The daily bonus pays its currencies before its items, the VIP reward the other way round.
    enum class Order { CurrenciesFirst, ItemsFirst };
    void Grant(Order order) const;
    /// An `icon` and an `amount` for each thing in the gift, as a GiftRow shows them.
    QVariantList Contents() const;

private:
    DailyGift(ChallengeRewards rewards, int cash) : rewards_(std::move(rewards)), cash_(cash) {}
    static DailyGift Read(const Json& entry);

    ChallengeRewards rewards_;
    int cash_;
};

}  // namespace orvane
