#pragma once

#include "foundation/screens/BaseUI.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"

namespace orvane {

class LiveChatMessageDisplayUI;

/// The chat window with one player. It is on no screen stack, and stays open across scene loads.
class LiveChatPopup : public BASE_UI(LiveChatPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    using LiveMessageInfo = LiveChatHandler::LiveMessageInfo;

    /// The partner's card; its UserId names the partner.
    FIELD(orvane::ProfileDisplayUI, profile)
    FIELD(QQuickItem, block)
    FIELD(QQuickItem, unblock)
    /// Bubbles for received messages, sent messages and notices.
    FIELD(orvane::RowTemplate, leftRef)
    FIELD(orvane::RowTemplate, rightRef)
    FIELD(orvane::RowTemplate, centerRef)
    FIELD(orvane::InputField, input)
    FIELD(orvane::Button, send)
    /// How far the window stands above its usual place, to keep clear of the soft keyboard.
    STATE(double, lift)

    static LiveChatPopup* ShowUI();
    void SetData(const ProfileDisplayUI& card, const QList<LiveMessageInfo>& history);

    bool IsChattingWithUser(const QString& userId) const { return profile->UserId == userId; }
    void AddMessage(const LiveMessageInfo& info);
    void AddWarning(const QString& warning);
    void SetBlockStatus(bool isBlocked);
    /// Follows the handler's blocks, with a notice when that changes anything.
    void CheckForChatBlocking();

    void OnButtonPressed(const QString& name) override;
    void OnClosePressed();
    void OnTextInputSubmit();
    void OnTextValueChange();
    void OnTextInputEntered() { OnTextInputSubmit(); }

    /// How much of the game's window the soft keyboard covers, in the window's pixels. Qt reports
    /// no input strip apart from the keyboard, so `includeInput` changes nothing.
    static int GetKeyboardHeight(bool includeInput);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void AllowInput(bool isAllowed);
    /// Keeps as many bubbles as the handler keeps messages of a conversation, the newest.
    void AddBubble(RowTemplate* row, const QString& text);

    QList<LiveChatMessageDisplayUI*> bubbles_;
    qsizetype bubbleCharacters_ = 0;
};

}  // namespace orvane
