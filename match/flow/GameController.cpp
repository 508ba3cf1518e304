// The start of a match, the deal and the end.

#include "match/flow/GameController.h"

#include "foundation/popups/PopupUI.h"
#include "match/cards/CardDeck.h"
#include "match/flow/GameRulesManager.h"
#include "match/table/TableHandler.h"
#include "match/table/TimerHandler.h"
#include "match/ui/HudUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "platform/device/Settings.h"

namespace orvane {
namespace {

constexpr double kSecondsBeforeDeal = 0.3;
constexpr double kPlayNoticeSeconds = 3;
constexpr double kWinningHandSeconds = 2;

}  // namespace

void GameController::Awake() {
    Instance = this;
    IsTimerEnabled = Settings::GetInt("IsTimer", 1) == 1;
    AllowGamePlayPopups = Settings::GetInt("IsGamePlayPopups", 1) == 1;
    if (GameRulesManager::TeamType == GameRulesManager::PlayerTeamType::Team2v2) {
        if (Player* partner = players.value(kPartnerSeat)) partner->isPartner = true;
    }
}

void GameController::Start() {
    deck->HideCard();
    deck->onClick.Subscribe(this, [this](CardVisibility*) { PullCardFromDeck(); });
    TableHandler::Instance->onClick.Subscribe(this, [this](CardVisibility*) { PickFromLive(); });
    auto* online = MultiplayerDataController::IfOnline();
    if (!online) {
        InitGame();
    } else if (online->IsRebuilding()) {
        // The match has begun before, and was counted then.
        return;
    } else {
        online->StartGame();
    }
    ReportStart();
}

void GameController::InitGame() {
    HudUI::Instance->ShowOrHidePlayerPanels(true);
    CardDeck::Instance->InitDeck();
    if (DealerIndex == -1) {
        StartRoutine(SelectDealer());
    } else {
        // DealerIndex is static and outlives this controller, so a following match moves it on:
        // with 4 seats, 3 becomes 0.
        DealerIndex = (DealerIndex + 1) % SeatCount();
        StartRoutine(DistributeCards());
    }
}

Routine GameController::SelectDealer() {
    AWAIT(Seconds(kSecondsBeforeDeal));
    AWAIT(GameRulesManager::Instance->SelectDealer());
    // The deal starts from a fresh deck and empty hands, whatever choosing the dealer did with
    // them.
    CardDeck::Instance->InitDeck();
    for (Player* seat : players) seat->hand->Reset();
    AWAIT(DistributeCards());
}

Routine GameController::DistributeCards() {
    AWAIT(Seconds(kSecondsBeforeDeal));
    AWAIT(GameRulesManager::Instance->DistributeCards());
    AWAIT(NextFrame());
    for (Player* seat : players) {
        if (!seat->IsOnLocalSide()) continue;
        // Sorting turns the cards face down, so showing them has to come second.
        seat->hand->SortCards();
        seat->ShowCards();
    }
    LocalPlayer()->hand->AllowDragging(true);
    // Has to precede PlayCard below, which leads to a call on ActivePlayer(). The dealer counts as
    // the player of the first card, so the turn then passes to the next seat: with 4 seats and
    // dealer 1 that is seat 2, which was also dealt to first.
    PlayerIndex = DealerIndex;

    if (PopupUI* notice = PopupUI::ShowUI(PopupType::PopupTitleAndPhrase)) {
        AWAIT(notice->SetData("PLAY!", "Arrange your cards by dragging them left and right.")
                  ->DestroyAfter(kPlayNoticeSeconds)
                  ->ShowOnCondition(AllowGamePlayPopups)
                  ->WaitTillClose());
    }

    if (const Card* first = GameRulesManager::GetFirstCardToPlay()) {
        // PlayCard takes a view rather than a card, so the deck's view carries the first card to
        // it.
        deck->SetCard(first);
        PlayCard(deck);
    }
}

void GameController::AddCardToPlayer(int seat, const Card* card, bool show) {
    GiveCard(seat, card, deck, show);
}

void GameController::AddCardToPlayer(int seat, const CardVisibility* view, bool show) {
    GiveCard(seat, view->card, view, show);
}

void GameController::AddCardToActivePlayer(const Card* card, bool show) {
    AddCardToPlayer(PlayerIndex, card, show);
}

// The start pose is read from the view during this call, so PickLiveCard can destroy the view as
// soon as it returns.
void GameController::GiveCard(int seat, const Card* card, const QQuickItem* from, bool show) {
    players[seat]->AddCard(card, CardPose::InWorld(from));
    if (show || players[seat]->IsOnLocalSide()) players[seat]->ShowCards();
}

Routine GameController::ShowWinner() {
    // Set before the wait, so that PerformTimeOutAction does nothing while the winning move is
    // being confirmed.
    isTurnOver_ = true;
    AWAIT(Confirmation());
    // Online, only the room's result counts.
    auto* online = MultiplayerDataController::IfOnline();
    // When EndMatch() declines, neither the winning hand nor a result is shown from here.
    if (online && !online->EndMatch()) co_return;
    ActivePlayer()->ShowWinnerCards();
    // The outcome is judged by the side of the winning seat, not by whether it is the local
    // player's own seat.
    AWAIT(GameOver(ActivePlayer()->IsOnLocalSide()));
}

Routine GameController::GameOver(bool isWin) {
    TimerHandler::Instance->HideTimer();
    ActivePlayer()->ShowHideTurnIndicator(false);
    // The winning hand stays in view for 2 seconds before the result notice opens.
    AWAIT(Seconds(kWinningHandSeconds));
    ShowWinLosePopup(isWin);
}

void GameController::HideAll() {
    HudUI::Instance->ShowOrHidePlayerPanels(false);
    for (Player* seat : players) seat->hand->Reset();
    tablePanel->setVisible(false);
    TableHandler::Instance->HideCards();
    deck->SetActive(false);
}

}  // namespace orvane
