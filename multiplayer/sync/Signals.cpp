// What players say to each other around the cards: quick chat, and the wish for a rematch.

#include "match/flow/GameController.h"
#include "match/ui/GameChatEmoticonsHandler.h"
#include "match/ui/GameOverUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/PlayAgainUI.h"

namespace orvane {

void MultiplayerDataController::SentChatEmoticon(int player, int id, bool isEmotiOrMessage) {
    if (!IsMultiplayer || OnlinePlayers.isEmpty()) return;
    // The seat travels as its server index, because local index 0 means the own seat on each
    // device; ReceiveChatEmoticon turns it back into the receiver's numbering.
    Hub().SendChatData({{"P", json::Decimal(GetServerIndex(player))},
                        {"I", json::Decimal(id)},
                        {"T", isEmotiOrMessage ? "1" : "0"}});
}

void MultiplayerDataController::ReceiveChatEmoticon(const Json& data) {
    GameChatEmoticonsHandler* chat = GameChatEmoticonsHandler::Instance;
    if (!chat || !HasCompleteSeats()) return;
    JsonReader in(data);
    // The upper bound is the last seat of the list: with four seats, 4 fails the reader, and Ok is
    // checked before the number is used as an index.
    const int index = in.Int("P", 0, static_cast<int>(OnlinePlayers.size()) - 1);
    const int id = in.Int("I");
    const bool isEmoticon = in.Int("T", 0, 1) == 1;
    if (!in.Ok()) return;
    const int seat = OnlinePlayers[index]->localIndex;
    isEmoticon ? chat->ShowEmoticon(seat, id) : chat->ShowMessage(seat, id);
}

void MultiplayerDataController::AskForPlayAgain() {
    Hub().SendPlayAgainCommand();
    for (const OnlineSeat& seat : OnlinePlayers) {
        // Only the own seat, local index 0, is marked here; OnPlayAgainEvent marks a seat when its
        // player's command comes in.
        if (seat->localIndex == 0) seat->hasAskedForPlayAgain = true;
    }
}

void MultiplayerDataController::SendVoteAgain() {
    for (const OnlineSeat& seat : OnlinePlayers) {
        // Repeats a wish that was already made: without the mark on the own seat, nothing is sent.
        if (seat->localIndex == 0 && seat->hasAskedForPlayAgain) Hub().SendPlayAgainCommand();
    }
}

void MultiplayerDataController::OnPlayAgainEvent(const Json& data) {
    const OnlineSeat seat = FindSeat(JsonReader(data).Text("I"));
    if (!GameController::Instance || !seat) return;
    seat->hasAskedForPlayAgain = true;
    ShowReadyStatus();
}

void MultiplayerDataController::ShowReadyStatus() {
    // Either screen may be absent, so each is checked by itself.
    if (GameOverUI::Instance) GameOverUI::Instance->UpdateReadyStatus();
    if (PlayAgainUI::Instance) PlayAgainUI::Instance->UpdateReadyStatus();
}

}  // namespace orvane
