/*
 * Runs the chat window with one player. SetData fills in the partner and the history, and must
 * come before any sending or block check, because those read profile->UserId. Received messages,
 * sent ones and notices all end in AddBubble, which also trims the oldest. Send, Return and a
 * typed line break all lead to OnTextInputSubmit, which shows the message and then hands it to the
 * chat handler. Blocking goes to the handler first and to the window second, and LateUpdate keeps
 * the window above the soft keyboard.
 */
#include "multiplayer/livechat/ui/LiveChatPopup.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "multiplayer/livechat/ui/LiveChatMessageDisplayUI.h"

namespace orvane {
namespace {

/// From the middle of the canvas down to the chat window's lower edge.
constexpr double kKeyboardLiftOffset = 750;

}  // namespace

LiveChatPopup* LiveChatPopup::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/LiveChatPopup", kLiveCanvas);
}

void LiveChatPopup::Awake() {
    input->SetLongest(LiveChatHandler::kLongestMessage);
    input->OnEdited.Subscribe(this, &LiveChatPopup::OnTextValueChange);
    input->OnSubmit.Subscribe(this, &LiveChatPopup::OnTextInputEntered);
}

void LiveChatPopup::SetData(const ProfileDisplayUI& card, const QList<LiveMessageInfo>& history) {
    profile->SetProfile(card.Profile);
    profile->UserId = card.UserId;
    for (const LiveMessageInfo& info : history) AddMessage(info);
    // Comes after the history, so that a notice stands below the old messages. A blocked partner
    // gets the full block notice; otherwise the check stays silent if the input already has the
    // right state.
    LiveChatHandler::Instance->IsBlocked(card.UserId) ? SetBlockStatus(true)
                                                      : CheckForChatBlocking();
}

void LiveChatPopup::AddMessage(const LiveMessageInfo& info) {
    AddBubble(info.isReceivedOrSend ? leftRef : rightRef, info.message);
}

void LiveChatPopup::AddWarning(const QString& warning) { AddBubble(centerRef, warning); }

void LiveChatPopup::AddBubble(RowTemplate* row, const QString& text) {
    auto* bubble = GetClonedSibling<LiveChatMessageDisplayUI>(row);
    bubble->SetMessage(text);
    bubbles_.append(bubble);
    bubbleCharacters_ += text.size();
    // Notices count towards both limits just as messages do. Several short bubbles may have to go
    // for one long text. A text that alone exceeds the character limit removes itself too, which
    // leaves the list empty and the count at 0, so the loop ends.
    while (bubbles_.size() > LiveChatHandler::kKeptMessages ||
           bubbleCharacters_ > LiveChatHandler::kKeptCharacters) {
        LiveChatMessageDisplayUI* oldest = bubbles_.takeFirst();
        // Must be read before the bubble is destroyed. Texts never change once appended, so the
        // sum stays exact.
        bubbleCharacters_ -= oldest->messageText->size();
        DestroyImmediate(oldest);
    }
}

void LiveChatPopup::SetBlockStatus(bool isBlocked) {
    block->setVisible(!isBlocked);
    unblock->setVisible(isBlocked);
    AllowInput(!isBlocked);
    if (isBlocked) {
        return AddWarning(
            "You've blocked this user. You will not be able to receive any message from this user "
            "or send any message to the user until you un-block the user.");
    }
    AddWarning("You've un-blocked this user. You can now chat with the user.");
    // Lifting the block may not be enough: if chat is disabled for another reason, this locks the
    // input again and adds that reason below the notice.
    CheckForChatBlocking();
}

void LiveChatPopup::CheckForChatBlocking() {
    const LiveChatHandler* chat = LiveChatHandler::Instance;
    QString reason;
    const bool isAllowed = !chat->IsPlayerChatDisabledForAnyReason(profile->UserId, reason) &&
                           !chat->IsBlocked(profile->UserId);
    // The input's own state serves as the memory of the last answer, so repeated calls with the
    // same result add no further notices.
    if (*input->interactable == isAllowed) return;
    AllowInput(isAllowed);
    AddWarning(isAllowed ? "You can now chat with the user." : reason);
}

void LiveChatPopup::AllowInput(bool isAllowed) {
    input->interactable = isAllowed;
    send->interactable = isAllowed;
    if (!isAllowed) input->editor->setFocus(false);
}

void LiveChatPopup::OnButtonPressed(const QString& name) {
    if (name == "Close") {
        OnClosePressed();
    } else if (name == "Send") {
        OnTextInputSubmit();
    } else if (name == "Block" || name == "Unblock") {
        // The handler comes first, because un-blocking ends in CheckForChatBlocking, which asks it
        // whether the player is still blocked.
        LiveChatHandler::Instance->SetBlockStatus(profile->UserId, name == "Block");
        SetBlockStatus(name == "Block");
    }
}

void LiveChatPopup::OnClosePressed() {
    QGuiApplication::inputMethod()->hide();
    // At once, so that the next message already counts as unread.
    DestroyImmediate(this);
}

void LiveChatPopup::OnTextInputSubmit() {
    // A soft keyboard holds back the word that it is still composing.
    QGuiApplication::inputMethod()->commit();
    const LiveMessageInfo info{.message = input->text, .isReceivedOrSend = false};
    // Return also comes from a field that is read-only.
    if (!input->interactable || info.message.trimmed().isEmpty()) return;
    AddMessage(info);
    // The text was copied into info above, so clearing the field does not touch the message that
    // is sent.
    input->text = QString();
    LiveChatHandler::Instance->SendLiveMessage(profile->UserId, info);
}

void LiveChatPopup::OnTextValueChange() {
    // Some soft keyboards type a line break instead of pressing Return.
    if (!input->text->endsWith('\n')) return;
    // "hi" with a break at its end becomes "hi" and is sent; a lone break becomes empty, and the
    // submit drops it. The new text holds no break, so a further edit event from this assignment
    // returns at the check above.
    input->text = QString(*input->text).remove('\n');
    OnTextInputSubmit();
}

int LiveChatPopup::GetKeyboardHeight(bool /*includeInput*/) {
    const QInputMethod* method = QGuiApplication::inputMethod();
    const QRectF keyboard = method->keyboardRectangle();
    if (!method->isVisible() || keyboard.isEmpty()) return 0;
    // In a window 1000 high, a keyboard whose top is at 600 covers 400. One that starts below the
    // window would give a negative height, hence the 0.
    return std::max(0, qRound(Stage::Window().height() - keyboard.top()));
}

void LiveChatPopup::LateUpdate() {
    // Through the canvas's own transform, because it need not fill the window.
    const double keyboardTop =
        mapFromScene(QPointF(0, Stage::Window().height() - GetKeyboardHeight(false))).y();
    // On a canvas 1920 high the window's lower edge is at 960 + 750 = 1710. A keyboard top at 1300
    // gives a lift of 410; one at 1920 would give -210, and the window stays in place.
    lift = std::max(0.0, height() / 2 + kKeyboardLiftOffset - keyboardTop);
}

}  // namespace orvane
