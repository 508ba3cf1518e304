/*
 * Reads the daily gifts from a catalogue, pays them out and lists them for display. BonusDays, Vip
 * and Jackpot each look up one catalogue entry; Grant and Contents work on the items, coins and
 * cash that were read from it.
 */
#include "progression/daily/DailyGift.h"

#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/Resources.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/RewardTable.h"

namespace orvane {
namespace {

const Json& GiftEntry(std::string_view name) {
    // Read on first use and then kept, so the returned reference stays valid after the call.
    static const Json catalogue = resources::ReadCatalogue("DailyGifts");
    return json::Field(catalogue, name);
}

}  // namespace

QList<DailyGift> DailyGift::BonusDays() {
    QList<DailyGift> days;
    for (const Json& entry : GiftEntry("bonusDays")) days.append(Read(entry));
    return days;
}

DailyGift DailyGift::Vip() { return Read(GiftEntry("vip")); }

ChallengeRewards DailyGift::Jackpot() { return ReadRewards(GiftEntry("jackpot")); }

DailyGift DailyGift::Read(const Json& entry) {
    // An entry without "cash" pays none.
    return {ReadRewards(entry), JsonReader(entry).IntOr("cash", 0)};
}

void DailyGift::Grant(Order order) const {
    // The zero keeps coins out of this call, since they are credited below and would otherwise be
    // paid twice.
    const auto grantItems = [this] { GrantItemsAndCoins(rewards_.ScratchCards, 0); };
    if (order == Order::ItemsFirst) grantItems();
    if (rewards_.Coins > 0) Global::CreditCurrency(Global::CurrencyType::Coins, rewards_.Coins);
    if (cash_ > 0) Global::CreditCurrency(Global::CurrencyType::Cash, cash_);
    if (order == Order::CurrenciesFirst) grantItems();
}

QVariantList DailyGift::Contents() const {
    QVariantList contents;
    const auto add = [&contents](const QUrl& icon, int amount) {
        // Leaves out what the gift does not hold: one with 500 coins, no cash and no cards lists a
        // single thing.
        if (amount <= 0) return;
        contents.append(
            QVariantMap{{"icon", icon}, {"amount", StringFormatMethods::CommaFormatted(amount)}});
    };
    add(Global::GetSprite(Global::CurrencyType::Cash), cash_);
    add(Global::GetSprite(Global::CurrencyType::Coins), rewards_.Coins);
    for (const ScratchCard& card : rewards_.ScratchCards) {
        // Each card id must name a known inventory item, because the result is used without a null
        // check.
        add(InventoryHandler::Instance->GetItem(card.Id)->sprite, card.Amount);
    }
    return contents;
}

}  // namespace orvane
