/*
 * Settles a finished match and leads out of it. SetData runs the sequence: it shows the seats,
 * pays cash, coins and experience, saves the profile, and only then turns to the ad, the review
 * prompt or a bonus reward. Money goes through Pay, which credits the wallet and moves the
 * counters together, both for the win and for a watched video. The ways out store their next step
 * with CloseThen, and OnDestroy runs it after settling level-ups that were not shown yet.
 */
#include "match/ui/GameOverUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/review/InAppReview.h"
#include "foundation/text/StringFormatMethods.h"
#include "foundation/wallet/Global.h"
#include "match/flow/GameRulesManager.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "match/ui/HudUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/lobby/PlayAgainUI.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/device/Settings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "profile/ProfileHandler.h"
#include "progression/events/EventsHandler.h"
#include "progression/items/ItemMultipliersHandler.h"
#include "progression/map/MapHandler.h"
#include "progression/rewards/ui/RewardPopupUI.h"

namespace orvane {
namespace {

constexpr int kVipEarningsFactor = 2, kVideoEarningsFactor = 5;
constexpr int kPointsPerCoin = 20, kMostCoinsPerMatch = 10;
constexpr double kWinnerRewardChance = 0.5;

/// Raises the amount by the card of that category that was spent on the match, and shows the card.
int ApplyMultiplierCard(int amount, ItemInfo::ItemCategory category, ItemDisplayUI* badge) {
    // Without a spent card the amount stays as it is; a card of value 3 turns 100 into 300.
    const ItemInfo* card = ItemMultipliersHandler::GetSpentMultiplier(category);
    badge->SetItem(card);
    return card ? amount * card->itemValue : amount;
}

}  // namespace

void GameOverUI::Start() {
    StackedUI::Start();
    // A faster player may have voted already.
    UpdateReadyStatus();
    // The HUD may be gone by now, hence the check.
    if (HudUI::Instance) HudUI::Instance->HideAll();
}

void GameOverUI::OnDestroy() {
    // Settled first, because the action below may load another scene.
    SettleLevelUps();
    Invoke(onDestroyAction);
}

void GameOverUI::SetData(bool isWin, int points) {
    Settings::SetString("CurrentRoom", "");
    won = isWin;
    statusText = isWin ? "YOU WIN!" : "YOU LOSE!";
    ShowSeats();
    // PayMatch and AddExperience both read the multiplier cards spent on the match, so the reset
    // has to wait until both are done.
    PayMatch(isWin, points);
    const bool leveledUp = AddExperience(
        ApplyMultiplierCard(points, ItemInfo::ItemCategory::XPMultiplier, xpMultiplier));
    ItemMultipliersHandler::Reset();
    // The results are the match's end: a kill from now on must not cost them.
    ProfileHandler::Instance->SaveAndUpload();

    playAgain->setVisible(!EventsHandler::IsPlaying);
    // The review flow is requested ahead of the ad and shown after it, under the same condition.
    if (isWin && leveledUp) InAppReview::Instance->CacheReviewFlow();
    AdController::Instance->ShowInterstitial("default");
    if (isWin && leveledUp) {
        // A win that raised the level brings the review prompt; other wins have an even chance of
        // a bonus reward.
        InAppReview::Instance->ShowReviewFlow();
    } else if (isWin && Random::Value() < kWinnerRewardChance) {
        if (RewardPopupUI* shown = RewardPopupUI::ShowUI()) shown->SetGameWinnerReward();
    }
}

void GameOverUI::ShowSeats() {
    using enum GameRulesManager::PlayerTeamType;
    // Types other than Players2 fill four seats.
    seatCount = GameRulesManager::TeamType == Players2 ? 2 : 4;
    vsObject->setVisible(GameRulesManager::TeamType != Players4);
    for (int seat = 0; seat < seatCount; ++seat) {
        // A seat without a stored profile gets a default one, as value() does not fail outside the
        // list.
        profiles[seat]->SetProfile(GamePlayProfileHandler::Profiles.value(seat));
    }
}

void GameOverUI::UpdateReadyStatus() {
    if (EventsHandler::IsPlaying) return;
    for (const OnlineSeat& seat : MultiplayerDataController::Instance->OnlinePlayers) {
        // Online seats are matched to bubbles by their place on this device, not by their order in
        // the list.
        chatBubbles[seat->localIndex]->setVisible(seat->hasAskedForPlayAgain);
    }
}

void GameOverUI::PayMatch(bool isWin, int points) {
    for (CountAnimation* counter : {cashWon, coinsWon}) {
        counter->SetNumberFormatter(StringFormatMethods::CommaFormatted);
        counter->SetStart(0);
    }
    if (!isWin) {
        // A loss pays nothing here and leaves gameCoinsEarned at 0, which PayFreeReward later
        // relies on.
        freeRewardText = "WATCH AD TO GET SOME EARNINGS";
        return;
    }
    earnedText = "EARNED <color=#E2CF71><b>x2</b></color>";
    // 100 points give 90 to 110 cash before a card raises it.
    gameCashEarned = ApplyMultiplierCard(static_cast<int>(points * Random::Range(0.9, 1.1)),
                                         ItemInfo::ItemCategory::CashMultiplier, cashMultiplier);
    // Integer division: 90 points give 4 coins, fewer than 20 still give 1, and 200 or more give
    // 10.
    gameCoinsEarned = std::clamp(points / kPointsPerCoin, 1, kMostCoinsPerMatch);
    // The fields keep the amounts before doubling, so that the video's factor applies to the plain
    // earnings.
    Pay(kVipEarningsFactor * gameCashEarned, kVipEarningsFactor * gameCoinsEarned);
}

void GameOverUI::Pay(int cash, int coins) {
    Global::CreditCurrency(Global::CurrencyType::Cash, cash);
    Global::CreditCurrency(Global::CurrencyType::Coins, coins);
    // The counters run to the total paid so far: earnings of 100 cash show 200 after the win and
    // 700 once a video has added 500.
    cashWon->SetFinal(totalCashEarned += cash);
    coinsWon->SetFinal(totalCoinsEarned += coins);
}

void GameOverUI::WatchAdForReward() {
    // The video reports back later, when this screen may be closed, so the callback is bound to it
    // through Guard.
    const auto payIfWatched = Guard(this, [this](bool watched) {
        if (watched) PayFreeReward();
    });
    // A false result means that no video started, and the player is told so.
    if (AdController::Instance->ShowRewardVideo(payIfWatched)) return;
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupDescriptionOnly))
        shown->SetData("", "Video is not available at the moment. Please try again later.")
            ->DestroyAfter(3);
}

void GameOverUI::PayFreeReward() {
    // Coins tell a win from a loss, since a win has at least one, while its cash can be 0 when no
    // points were scored.
    if (gameCoinsEarned > 0) {
        return Pay(kVideoEarningsFactor * gameCashEarned, kVideoEarningsFactor * gameCoinsEarned);
    }
    // After a loss there is nothing to multiply, so the reward is drawn at random, from 200 to 400
    // cash.
    const int cash = 10 * Random::Range(20, 40);
    Pay(cash, Random::Range(10, 25));
}

void GameOverUI::OnButtonPressed(const QString& name) {
    if (name == "PlayAgain") PlayAgain();
    if (name == "Home") GoHome();
    if (name == "FreeReward") WatchAdForReward();
}

void GameOverUI::PlayAgain() {
    bool canPay = true;
    if (const CloudPublicRoomHandler* rooms = CloudPublicRoomHandler::Instance;
        rooms->IsPlayingInsideRoom()) {
        // A room's entry fee is only checked here, not taken.
        canPay =
            Global::CanDebitCurrency(Global::CurrencyType::Coins, rooms->PlayingRoomData->EntryFee);
    }

    const MapLocation* location = MapHandler::PlayingLocation;
    if (location && !MultiplayerDataController::IfOnline()) {
        // Offline, the location's fee is taken at once, and the result tells whether the coins
        // sufficed.
        canPay = Global::DebitCurrency(Global::CurrencyType::Coins, location->EntryFee);
    }
    // Returning here leaves the results open, so the player can still go home or watch a video.
    if (!canPay) return ShowNotEnough(Global::CurrencyType::Coins, "play this location");
    MultiplayerDataController::IfOnline() ? MultiPlayerPlayAgain() : SinglePlayerPlayAgain();
}

void GameOverUI::MultiPlayerPlayAgain() {
    // The request goes out before the screen closes and PlayAgainUI takes its place.
    MultiplayerDataController::Instance->AskForPlayAgain();
    CloseThen(PlayAgainUI::ShowUI);
    AnalyticsController::LogEvent("PlayAgainMultiPlayer_" +
                                  GameRulesManager::GetName(GameRulesManager::Mode));
}

void GameOverUI::SinglePlayerPlayAgain() {
    // Loading the active scene again starts the match afresh.
    CloseThen([] { Scenes::Load(Scenes::ActiveIndex()); });
    AnalyticsController::LogEvent("PlayAgainSinglePlayer");
}

void GameOverUI::GoHome() {
    AnalyticsController::LogEvent("Home");
    // The connection and the seats' profiles belong to the finished match, so both are dropped
    // before the menu loads.
    MultiplayerDataController::Instance->Disconnect();
    GamePlayProfileHandler::Reset();
    CloseThen([] { Scenes::Load("menu"); });
}

void GameOverUI::CloseThen(Action next) {
    // Stored before closing, because OnDestroy is what runs it.
    onDestroyAction = std::move(next);
    Close();
}

}  // namespace orvane
