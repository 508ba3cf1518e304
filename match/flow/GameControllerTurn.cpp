// One turn: the draw, the discard, the hand tests after both, and running out of time.

#include "foundation/popups/PopupUI.h"
#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "match/flow/MoveCode.h"
#include "match/table/TableHandler.h"
#include "multiplayer/MultiplayerDataController.h"

namespace orvane {
namespace {

constexpr double kSecondsBeforeHandTest = 0.3;
constexpr double kSecondsBeforePartnerSort = 0.5, kSecondsAfterPartnerSort = 0.2;
constexpr double kTimeOutNoticeSeconds = 2;

}  // namespace

// Opens or closes drawing as a whole. The drawing methods close it before they record the move, so
// a second tap cannot draw again while the first is under way. The mayMove flag set here is the
// local seat's, whoever's turn it is.
void GameController::SetDeckInteraction(bool on) {
    deck->SetInteractable(on);
    deckEffect->setVisible(on);
    TableHandler::Instance->SetInteractable(on);
    GameRulesManager::Instance->SetPickStatus(on);
    LocalPlayer()->mayMove = on;
}

bool GameController::RecordMove(const QString& code) {
    auto* online = MultiplayerDataController::IfOnline();
    return !online || online->PlayCard(code);
}

Wait GameController::Confirmation() {
    // The match's own time-outs settle a move that does not come back, by undoing it.
    return UntilOwn([] {
        const auto* online = MultiplayerDataController::IfOnline();
        return !online || online->IsSettled();
    });
}

void GameController::PullCardFromDeck() {
    SetDeckInteraction(false);
    if (RecordMove(move_code::kDrawFromDeck)) GameRulesManager::Instance->PullCardFromDeck();
}

void GameController::PickFromLive() {
    SetDeckInteraction(false);
    if (RecordMove(move_code::kTakeFromPile)) GameRulesManager::Instance->PickFromLive();
}

Routine GameController::SortPlayerHand() {
    Player* seat = ActivePlayer();
    if (!seat->isPartner) co_return;
    AWAIT(Seconds(kSecondsBeforePartnerSort));
    seat->hand->SortCards();
    seat->ShowCards();
    AWAIT(Seconds(kSecondsAfterPartnerSort));
}

Routine GameController::CheckForWinnerOrContinue() {
    AWAIT(Seconds(kSecondsBeforeHandTest));
    if (ActivePlayer()->IsWinner()) {
        AWAIT(ShowWinner());
    } else {
        ActivePlayer()->AskForDiscard();
    }
}

bool GameController::PlayCard(const CardVisibility* view) {
    SetDeckInteraction(false);
    SoundController::PlaySound("CardPlay");
    if (view) {
        // Recorded before the pile changes, so a refused discard leaves the pile and isTurnOver_
        // as they were. A null view skips both the record and the pile and still ends the turn.
        if (!RecordMove(QString::fromStdString(view->card->name))) return false;
        TableHandler::Instance->SetTopCard(view);
    }
    // Keeps a time-out from acting on a turn that is already finished; IncrementPlayerIndex clears
    // it for the next seat.
    isTurnOver_ = true;
    GameRulesManager::Instance->PlayCard();
    return true;
}

Routine GameController::NextPlayerTurn() {
    AWAIT(Seconds(kSecondsBeforeHandTest));
    if (Player* seat = ActivePlayer()) {
        seat->ShowHideTurnIndicator(false);
        seat->ShowHideChatBubble(false);
        // The hand is tested again after the discard, while ActivePlayer() is still the seat that
        // made it; a win ends the chain of turns here.
        if (seat->IsWinner()) {
            AWAIT(ShowWinner());
            co_return;
        }
    }
    AWAIT(GameRulesManager::Instance->ApplyNextPlayerTurn());
}

void GameController::IncrementPlayerIndex() {
    // Adding the seat count keeps the sum from going negative when play runs backwards: from seat
    // 0 of 4 with direction -1, (0 - 1 + 4) % 4 is 3.
    PlayerIndex = (PlayerIndex + PlayDirection + SeatCount()) % SeatCount();
    isTurnOver_ = false;
}

void GameController::ForceNextPlayerTurn() {
    IncrementPlayerIndex();
    ActivePlayer()->EnableTurn();
}

void GameController::TimeOut() {
    SoundController::PlaySound("TimeOut");
    Player* seat = ActivePlayer();
    if (auto* online = MultiplayerDataController::IfOnline()) {
        // The timer starts again when the running move is done.
        if (online->IsMoveRunning()) return;
        if (!seat->isLocal || !online->CanSendCardOnServer(seat))
            return online->StartTimeOutWatch();
    }
    if (!seat->isLocal) return;
    // A move made during the notice would be followed by a second one from the bot logic.
    seat->LockInput();
    seat->hand->AllowDragging(false);
    StopTurnRoutines();
    const auto finishTurn = [this, seat] {
        // The turn may have passed on during the notice, and then there is nothing left to finish.
        // Dragging comes back in either case, unless the seat has won.
        if (seat == ActivePlayer()) PerformTimeOutAction();
        if (!seat->hasWon) seat->hand->AllowDragging(true);
    };
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupTitleOnly))
        shown->SetData("TIME OUT!", "")
            ->SetOnDestroyAction(Guard(this, finishTurn))
            ->DestroyAfter(kTimeOutNoticeSeconds)
            ->ShowOnCondition(AllowGamePlayPopups);
}

void GameController::PerformTimeOutAction() {
    const auto* online = MultiplayerDataController::IfOnline();
    if (isTurnOver_ || !ActivePlayer() || (online && online->IsMoveRunning())) return;
    // Ends whatever step of the turn is still waiting, so that it cannot go on beside the bot
    // logic's move.
    StopTurnRoutines();
    ActivePlayer()->TimeOut();
}

void GameController::StopTurnRoutines() {
    // The steps run on two objects: the deal is started on this controller, while PlayCard and
    // EndTurn of the rules manager start theirs there, so both have to be stopped.
    StopAllRoutines();
    GameRulesManager::Instance->StopAllRoutines();
}

}  // namespace orvane
