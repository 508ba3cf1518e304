/*
 * Plays the moves of a turn and passes control back and forth with GameController. A draw puts a
 * card into the active hand and runs through FinishDraw to the controller's win test. PlayCard
 * starts the controller's NextPlayerTurn, which comes back to ApplyNextPlayerTurn to wait for
 * confirmation and advance the seat. The deal and the points use the controller's seats too, so
 * its Instance must exist.
 */
#include "match/flow/GameRulesManager.h"

#include "foundation/sound/SoundController.h"
#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/flow/MoveCode.h"
#include "match/rules/Points.h"
#include "match/table/TableHandler.h"
#include "match/table/TimerHandler.h"
#include "multiplayer/MultiplayerDataController.h"

namespace orvane {
namespace {

constexpr double kSecondsPerDealtCard = 0.15;
constexpr double kSecondsAfterDraw = 0.2;

}  // namespace

QString GameRulesManager::GetName(PlayerTeamType type) {
    // The enum value is the index, so the list must follow the enum's order; a value outside it
    // gives an empty string.
    return QStringList{"Players2", "Players4", "Team2v2"}.value(static_cast<int>(type));
}

QString GameRulesManager::GetName(GameMode mode) {
    return QStringList{"Default", "Custom", "LAN"}.value(static_cast<int>(mode));
}

int GameRulesManager::CalculateHandPoints(const CardHand* hand) {
    return rules::HandPoints(hand->HeldCards());
}

int GameRulesManager::CalculatePoints(bool isWinner) {
    const int points = CalculateHandPoints(GameController::Instance->LocalPlayer()->hand);
    // Whole-number division: a hand of 20 points gives a loser 6.
    return isWinner ? points : points / 3;
}

Routine GameRulesManager::SelectDealer() {
    const int masterSeat = MultiplayerDataController::Instance->GetMasterIndex();
    GameController::DealerIndex = masterSeat % GameController::Instance->SeatCount();
    AWAIT(NextFrame());
}

Routine GameRulesManager::DistributeCards() {
    GameController* controller = GameController::Instance;
    const int seats = controller->SeatCount();
    for (int dealt = 0; dealt < rules::kHandSize * seats; ++dealt) {
        // The dealer gets the last card of each round: with dealer 1 of 4 seats the order is 2, 3,
        // 0, 1.
        const int seat = (GameController::DealerIndex + 1 + dealt) % seats;
        controller->AddCardToPlayer(seat, CardDeck::Instance->PopCard(), false);
        SoundController::PlaySound("Deal");
        AWAIT(Seconds(kSecondsPerDealtCard));
    }
}

const Card* GameRulesManager::GetFirstCardToPlay() { return CardDeck::Instance->PopCard(); }

Routine GameRulesManager::PullFromDeck() {
    GameController::Instance->AddCardToActivePlayer(CardDeck::Instance->PopCard(), false);
    AWAIT(FinishDraw());
}

Routine GameRulesManager::PickLiveCard() {
    if (CardVisibility* top = TableHandler::Instance->PopCard()) {
        GameController* controller = GameController::Instance;
        controller->AddCardToPlayer(controller->PlayerIndex, top, false);
        // Comes last because the card and its start pose are read from this view. An empty pile
        // skips the block, and the draw is finished without a card.
        DestroyImmediate(top);
    }
    AWAIT(FinishDraw());
}

Routine GameRulesManager::FinishDraw() {
    AWAIT(GameController::Instance->SortPlayerHand());
    AWAIT(Seconds(kSecondsAfterDraw));
    AWAIT(GameController::Instance->CheckForWinnerOrContinue());
}

void GameRulesManager::PlayCard() {
    SetPickStatus(false);
    TimerHandler::Instance->HideTimer();
    GameController::Instance->ActivePlayer()->ShowHideTurnIndicator(false);
    StartRoutine(GameController::Instance->NextPlayerTurn());
}

void GameRulesManager::EndTurn() {
    GameController* controller = GameController::Instance;
    SetPickStatus(false);
    controller->ActivePlayer()->EndPlayerInteraction();
    if (controller->RecordMove(move_code::kEndTurn)) {
        // Nothing is discarded here: the hand is tested, and a seat that has not won is asked for
        // its discard.
        StartRoutine(controller->CheckForWinnerOrContinue());
    }
}

Routine GameRulesManager::ApplyNextPlayerTurn() {
    AWAIT(NextFrame());
    // PlayerIndex must not move on before this, since an unconfirmed move may still be undone.
    AWAIT(GameController::Confirmation());
    GameController::Instance->ForceNextPlayerTurn();
}

}  // namespace orvane
