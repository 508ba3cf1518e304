/*
 * Fills the reward pop-up and settles what it owes. The setters return the pop-up so that calls
 * chain, and those that show a prize run through ShowPaidPrize, which first settles the one
 * before. SetPrize leaves its prize in owed_ for CollectReward to grant, while a paid prize leaves
 * at most a credit to reveal.
 */
#include "progression/rewards/ui/RewardPopupUI.h"

#include "platform/engine/Random.h"
#include "progression/items/InventoryHandler.h"

namespace orvane {

RewardPopupUI* RewardPopupUI::ShowUI() { return InstantiateOnce("Prefabs/UI/RewardPopup"); }

RewardPopupUI* RewardPopupUI::SetDescription(const QString& text) {
    description = text;
    return this;
}

RewardPopupUI* RewardPopupUI::SetOnDestroyCallback(Action callback) {
    onDestroyCallback = std::move(callback);
    return this;
}

RewardPopupUI* RewardPopupUI::SetPrize(const Prize& prize) {
    ShowPaidPrize(prize);
    // Set after ShowPaidPrize, whose CollectReward would otherwise grant this prize as soon as it
    // appears.
    owed_ = prize;
    return this;
}

RewardPopupUI* RewardPopupUI::ShowPaidPrize(const Prize& prize, Global::Unseen credit) {
    CollectReward();
    unseen_ = std::move(credit);
    prizeView->Show(prize);
    return this;
}

RewardPopupUI* RewardPopupUI::SetInventoryReward(const ItemInfo* item) {
    return item ? SetPrize(item) : this;
}

RewardPopupUI* RewardPopupUI::SetCurrencyReward(Global::CurrencyType currency, int amount) {
    return SetPrize(CurrencyPrize{currency, amount});
}

RewardPopupUI* RewardPopupUI::SetGameWinnerReward() {
    return SetPrize(PickPrize(DrawWinnerPrize(Random::Value())));
}

RewardPopupUI* RewardPopupUI::SetLevelUpReward(int level) {
    SetDescription("Hurray! You've leveled up - <color=#E2CF71>" + QString::number(level) +
                   "</color>.\nHere's your reward -");
    return ShowPaidPrize(InventoryHandler::Instance->GetItem(InventoryHandler::C_LegendaryScratch));
}

void RewardPopupUI::CollectReward() {
    // owed_ is emptied before the grant, so that a second call, as when leaving and closing both
    // collect, finds nothing.
    if (const auto prize = std::exchange(owed_, std::nullopt)) GrantPrize(*prize);
    unseen_.Reveal();
}

void RewardPopupUI::OnDestroy() {
    RewardScreen::OnDestroy();
    Invoke(onDestroyCallback);
}

}  // namespace orvane
