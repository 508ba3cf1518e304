/*
 * Fills the chat panel with the selected emoticons and messages and shows what the seats say. A
 * press shows the choice at seat 0, sends it to the other players and counts towards the daily
 * tasks. ShowEmoticon and ShowMessage look up the id and the seat's display, then leave the rest
 * to ShowForAWhile. The chat button ties it together: sending hides it, the panel closes with it,
 * and it comes back when the local display goes.
 */
#include "match/ui/GameChatEmoticonsHandler.h"

#include "foundation/sound/SoundController.h"
#include "multiplayer/MultiplayerDataController.h"
#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/daily/DailyTaskController.h"

namespace orvane {

namespace {

constexpr double kQuickChatSeconds = 3;
constexpr double kQuickChatPanelMargins = 100;

}  // namespace

void GameChatEmoticonsHandler::Awake() {
    Instance = this;
    // The position in these lists is the seat number, so the order of the displays under seatLayer
    // matters.
    playersEmoticon = FindInChildren<EmoticonDisplayUI>(seatLayer);
    playersMessage = FindInChildren<ChatMessageDisplayUI>(seatLayer);
}

void GameChatEmoticonsHandler::Start() {
    const auto emoticons = FillRow(emoticonsBar, EmoticonsHandler::Instance->GetSelectedEmoticons(),
                                   &EmoticonDisplayUI::SetEmoticon);
    const auto messages = FillGrid(messagesBar, ChatMessageHandler::Instance->GetSelectedMessages(),
                                   &ChatMessageDisplayUI::SetMessage);
    ReportPresses(emoticons, this, &GameChatEmoticonsHandler::OnEmoticonPressed);
    ReportPresses(messages, this, &GameChatEmoticonsHandler::OnChatMessagePressed);
    emoticonsBar->setVisible(!emoticons.isEmpty());

    // With a bar of 80, two message rows of 50 and a spacing of 10, the height is 100 + 80 + 60 +
    // 60 = 300.
    double total = kQuickChatPanelMargins + (emoticons.isEmpty() ? 0 : emoticonsBar->height());
    for (const QQuickItem* row : messagesBar->Clones()) {
        total += layoutGroup->property("spacing").toDouble() + row->height();
    }
    panel->setHeight(total);
}

/// The panel goes when its button does: after a press, and at the end of the match.
void GameChatEmoticonsHandler::Update() {
    if (!chatButton->isVisible()) panel->setVisible(false);
}

void GameChatEmoticonsHandler::OnButtonPressed(const QString& name) {
    if (name == "CloseChat") panel->setVisible(false);
}

void GameChatEmoticonsHandler::OnEmoticonPressed(EmoticonDisplayUI* emoticon) {
    ShowEmoticon(0, emoticon->Emoticon->id);
    Send(emoticon->Emoticon->id, true);
    DailyTaskController::Instance->EmoticonUsed();
}

void GameChatEmoticonsHandler::OnChatMessagePressed(ChatMessageDisplayUI* message) {
    ShowMessage(0, message->Message->id);
    Send(message->Message->id, false);
    DailyTaskController::Instance->ChatMessageUsed();
}

void GameChatEmoticonsHandler::Send(int id, bool isEmoticon) {
    // With the button hidden, the player can't open the panel again while the last choice is still
    // on show.
    chatButton->setVisible(false);
    panel->setVisible(false);
    MultiplayerDataController::Instance->SentChatEmoticon(0, id, isEmoticon);
}

void GameChatEmoticonsHandler::ShowEmoticon(int seat, int id) {
    const EmoticonInfo* emoticon = EmoticonsHandler::Instance->GetEmoticon(id);
    // A seat outside the list yields null here, so the check below covers unknown seats as well as
    // unknown ids.
    EmoticonDisplayUI* display = playersEmoticon.value(seat);
    if (!emoticon || !display) return;
    display->SetEmoticon(emoticon);
    SoundController::PlaySound(emoticon->SoundName(),
                               FindInChildren<AudioSource>(display).value(0));
    StartRoutine(ShowForAWhile(display, seat));
}

void GameChatEmoticonsHandler::ShowMessage(int seat, int id) {
    const ChatMessageInfo* message = ChatMessageHandler::Instance->GetMessage(id);
    ChatMessageDisplayUI* display = playersMessage.value(seat);
    if (!message || !display) return;
    display->SetMessage(message);
    SoundController::PlaySoundWithSource("BubblePop", "BubblePop");
    StartRoutine(ShowForAWhile(display, seat));
}

Routine GameChatEmoticonsHandler::ShowForAWhile(Component* display, int seat) {
    display->SetActive(true);
    // The routine is suspended here while the game runs on, and the display is hidden when it
    // resumes.
    AWAIT(Seconds(kQuickChatSeconds));
    display->SetActive(false);
    // Only the local seat gives the button back; what the others say leaves it alone.
    if (seat == 0) chatButton->setVisible(true);
}

}  // namespace orvane
