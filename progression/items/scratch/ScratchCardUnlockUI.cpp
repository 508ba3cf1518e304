/*
 * Draws a prize, lays it under the coating and turns the reports of the coating into payment and
 * then into the reveal. SetCardInfo has to come before ShowScreen finishes, since the draw reads
 * the card's grade. Two flags carry the state: rewardRevealed means that the card is spent and the
 * prize granted, collected_ that the prize has been shown. Pressing a button, leaving the
 * application loop and destroying the screen can each push a started card through to the end.
 */
#include "progression/items/scratch/ScratchCardUnlockUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Random.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/PrizeOdds.h"

namespace orvane {
namespace {

// The report has to exceed this: at exactly 90 the scratching goes on, at 90.5 the coating
// dissolves.
constexpr double kUncoveredPercentage = 90;

/// Counts the prizes that no shop sells.
void LogRareScratchPrize(const Prize& prize) {
    const auto log = [](const QString& event, bool isRare, int id) {
        if (isRare) AnalyticsController::LogEvent(event + QString::number(id));
    };
    VisitPrize(
        prize,
        [&](const ProfileAvatarInfo* won) {
            log("AvatarRewarded_" + RarityName(RarityType::Legendary) + "_", won->isEarneable,
                won->id);
        },
        [&](const ChatMessageInfo* won) { log("MessageRewarded_", won->isEarneable, won->id); },
        [&](const DeckBackInfo* won) { log("DeckBackRewarded_", won->isEarneable, won->id); },
        [&](const EmoticonInfo* won) {
            // Emoticons are picked by rarity, whereas the kinds above go by isEarneable. The
            // generic handler below takes the remaining kinds and logs nothing.
            log("EmoticonRewarded_", won->rarity == RarityType::Legendary, won->id);
        },
        [](const auto&) {});
}

}  // namespace

ScratchCardUnlockUI* ScratchCardUnlockUI::ShowUI() {
    return InstantiateOnce("Prefabs/UI/Inventory/ScratchCardUnlock");
}

void ScratchCardUnlockUI::SetCardInfo(const ItemInfo* card) {
    item = card;
    for (int grade = 0; grade < scratchImages.size(); ++grade) {
        // At most one face shows, the one whose index equals itemValue: with value 1 and three
        // faces, only the second is visible.
        scratchImages[grade]->setVisible(grade == card->itemValue);
    }
}

Routine ScratchCardUnlockUI::ShowScreen() {
    // The prize comes only now, or it would shine through the fading coating.
    AWAIT(StackedUI::ShowScreen());
    // A prize already drawn is kept if the screen is shown again, so showing it twice can't draw
    // twice.
    if (!prize_) SetReward();
}

void ScratchCardUnlockUI::OnButtonPressed(const QString& name) {
    if (name != "Close" && name != "Ok") return;
    // On a started card the first press only uncovers the prize and leaves the screen open to show
    // it. By the next press collected_ is set, so that one closes. An untouched card closes at
    // once and stays unspent.
    if (rewardRevealed && !collected_) {
        FinishStartedCard();
    } else {
        Close();
    }
}

void ScratchCardUnlockUI::Awake() {
    scratch->OnRewardRevealPercentage.Subscribe(this, &ScratchCardUnlockUI::RewardRevealPercentage);
    Loop::OnLeaving.Subscribe(this, &ScratchCardUnlockUI::FinishStartedCard);
}

void ScratchCardUnlockUI::SetReward() {
    prize_ = PickPrize(DrawScratchPrize(item->itemValue, Random::Value()));
    rewardContainer->Show(*prize_);
    // A quick-chat message is wide and low: only the foil over it hides the prize.
    scratch->SetRewardTransform(rewardContainer->ShownDisplay());
}

void ScratchCardUnlockUI::RewardRevealPercentage(double percentage) {
    // Reports can still arrive after the prize is collected, and FinishStartedCard may run again
    // on destruction. This return keeps them from collecting twice.
    if (collected_) return;
    if (!rewardRevealed) {
        // Set before the card is consumed, so that later reports skip this block and the card is
        // spent and paid for once.
        rewardRevealed = true;
        // The card, its price and its prize go in one save, whenever the scratching stops.
        InventoryHandler::Instance->ConsumeItem(item->id);
        if (item->unlockCost != 0) Global::DebitCurrency(item->unlockCurrency, item->unlockCost);
        unseenPrize_ = GrantPrizeUnseen(*prize_);
    }
    if (percentage <= kUncoveredPercentage) return;
    scratch->Dissolve();
    okButton->interactable = true;
    CollectReward();
}

void ScratchCardUnlockUI::FinishStartedCard() {
    // 100 lies above kUncoveredPercentage, so the call runs on into CollectReward. With no scratch
    // over the prize yet, nothing happens and the card is kept.
    if (rewardRevealed) RewardRevealPercentage(100);
}

void ScratchCardUnlockUI::CollectReward() {
    collected_ = true;
    SoundController::PlaySound("ItemDrop");
    unseenPrize_.Reveal();
    LogRareScratchPrize(*prize_);
}

}  // namespace orvane
