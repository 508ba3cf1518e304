#pragma once

#include <QHash>
#include <QMap>

#include "multiplayer/Kept.h"
#include "multiplayer/livechat/ui/LiveChatCardUI.h"
#include "platform/engine/RowTemplate.h"
#include "platform/engine/WayOut.h"

namespace orvane {

/// One-to-one messages with whoever is online: the side panel of players, the history of this app
/// run and the blocked list. It lies above every scene, and is inactive until the first main menu.
class LiveChatHandler : public Component, public IWayOut {
    Q_OBJECT
    QML_ELEMENT

public:
    struct LiveMessageInfo {
        QString message;
        /// True for a received message.
        bool isReceivedOrSend = false;
    };

    static inline Ref<LiveChatHandler> Instance;

    /// Bounds on what others can make the device keep: a message no longer than the chat window
    /// lets one type; the newest messages of each conversation, as many as the window lays out in
    /// a frame or two, in its history and in the open window alike. The cards and conversations
    /// of strangers are bounded by kept::kChatStrangers.
    static constexpr qsizetype kLongestMessage = 8000, kKeptMessages = 50,
                               kKeptCharacters = 5 * kLongestMessage;

    FIELD(QQuickItem, panel)
    FIELD(orvane::RowTemplate, friendRef)
    /// A message has come since the panel was last shown.
    bool alert = false;

    /// One card for each user whose details have arrived. Only a stranger's card is ever removed,
    /// to make room for another.
    QList<LiveChatCardUI*> OnlineFriends;
    /// By user id, oldest first, within kKeptMessages and kKeptCharacters each.
    QMap<QString, QList<LiveMessageInfo>> Messages;
    QStringList BlockedUsers;

    /// Creates the component on the live canvas.
    static void Create();
    static inline const QString kTemplate = "Prefabs/UI/Multiplayer/LiveChat";

    void OnButtonPressed(const QString& name) override;
    QString WayOut() const override { return "Hide"; }
    /// Closed, it is only a button beside the game.
    bool CoversBelow() const override { return panel->isVisible(); }
    void OnButtonDown() override;
    Routine ShowPanel(bool show);
    void OnProfilePressed(ProfileDisplayUI* card);

    void OnUserStatusUpdate(const QString& userId, int status);
    void OnUserDetailsEvent(const Json& data);
    void OnLiveMessageReceived(const Json& data);
    void SendLiveMessage(const QString& userId, const LiveMessageInfo& info);

    void SetBlockStatus(const QString& userId, bool isBlocked);
    bool IsBlocked(const QString& userId) const { return BlockedUsers.contains(userId); }
    /// Tells of a temporary block only; the player's own is IsBlocked.
    bool IsPlayerChatDisabledForAnyReason(const QString& playerId, QString& warningMessage) const;
    void HandleChatBlockingTemporaryForUser(const QString& userId, bool isBlocked);

    void LoadBlockedUsers();
    void FetchOnlineFriends();

protected:
    void Awake() override;
    void Start() override;

private:
    void SlidePanel(bool show);
    LiveChatCardUI* CardOf(const QString& userId) const;
    void MarkUnread(ProfileDisplayUI* card);
    void Keep(const QString& userId, const LiveMessageInfo& info);
    /// Counts the user as heard from now. A stranger beyond kept::kChatStrangers pushes out the one
    /// heard from longest ago, unless that is the partner of the open window.
    void MakeRoomFor(const QString& userId);
    /// A stranger's card that was pushed out serves the next one, so that many who come and go
    /// within a frame cost no more than one card.
    void Forget(const QString& userId);
    LiveChatCardUI* TakeSpareCard();
    /// A sender without a card is asked for details once while an answer is awaited, and only so
    /// many at a time: each ask spends this device's own allowance at the server.
    bool MayAskDetailsOf(const QString& userId);

    QString temporaryBlockedUser;
    /// Senders of unread messages whose card does not exist yet.
    QSet<QString> newAlerts;
    /// Users who are not followed as friends and have a card or a conversation, the one heard
    /// from last at the end.
    Newest<> strangers_{kept::kChatStrangers};
    /// Game time of each ask for details still awaited.
    Newest<> asks_{kept::kAwaitedAsks};
    QPointF panelShowPos;
    RoutineHandle slide_;
    Ref<LiveChatCardUI> spareCard_;
    /// Where the panel is, or is on its way to.
    bool isPanelShown_ = false;
};

}  // namespace orvane
