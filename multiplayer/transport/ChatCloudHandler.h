#pragma once

#include "multiplayer/MultiplayerHandler.h"
#include "platform/cloud/ChatClient.h"

namespace orvane {

/// Online play over the chat service: a room is a channel, and matchmaking tries numbered channels
/// until one has a free seat. A join waits for the connection, and makes one if there is none.
class ChatCloudHandler : public MultiplayerHandler, private ChatListener {
public:
    /// A new connection is ready for use, or a forced one was kept for the room: friends are to be
    /// followed on it.
    static inline Event<> OnConnectionMade;

    bool IsConnected() const override { return isConnected; }
    bool IsOffline() const override;
    QString MultiplayerType() const override { return "ChatCloud"; }
    QString GetCloudRegion() const override;
    void ConnectToServer(bool forcedReConnect, const QString& region) override;
    void Disconnect() override;
    void DisconnectImmediately() override;

    void AddFriends(const QStringList& friends) override;
    void RemoveFriends(QStringList friends) override;
    void SendPrivateMessage(const QString& userId, const Json& message) override;
    void SendPublicMessage(const Json& message, bool checkForPlayersCount) override;

    // ChatCloudRooms.cpp
    QStringList PlayersInRoom() const override;
    int GetPlayersCountInCurrentRoom() const override { return int(PlayersInRoom().size()); }
    bool IsUserConnected(const QString& userId) const override;
    void JoinRandomOrCreate(const QString& type) override;
    void JoinRandomTeamMatchOrCreate(const QString& partner, const QString& type) override;
    void JoinNewRoomAndLeaveOlder(const QString& room, JoinCallback callback) override;
    void RejoinRoom(const QString& region, const QString& roomName, JoinCallback callback) override;
    void LeaveCurrentRoom() override;
    void AskPlayerToJoinMatch(const QString& player) override;
    bool EndSearchIfAllConnected() const override;
    bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() override;
    void SendSceneLoadCommandToPlayer(const QString& playerId) override;
    void SearchNextChannel() override;
    void ReturnToGivenUpChannel() override;

    /// A name that no other room has, and that nobody can guess.
    static QString NewRoomName();

protected:
    void Update() override;
    void OnDestroy() override { DisconnectImmediately(); }

private:
    void DebugReturn(ChatDebugLevel level, const QString& text) override;
    void OnDisconnected() override;
    void OnConnected() override;
    void OnChatStateChange(ChatState state) override;
    void OnGetMessages(const QString& channelName, const QStringList& senders,
                       const QList<Json>& messages) override;
    void OnPrivateMessage(const QString& sender, const Json& message, const QString&) override;
    void OnSubscribed(const QStringList& channels, const QList<bool>& results) override;
    void OnUnsubscribed(const QStringList& channels) override;
    void OnStatusUpdate(const QString& user, int status) override;
    void OnUserSubscribed(const QString& channelName, const QString& user) override;
    void OnUserUnsubscribed(const QString& channelName, const QString& user) override;
    /// Whom the player neither knows nor is chatting with.
    bool IsStranger(const QString& sender) const override;

    void ConnectAfterDisconnect() { ConnectToServer(true, {}); }
    /// Outside a room nothing else would connect again, so the transport does, backing off.
    void ReconnectLater();
    /// Runs the request now, or else once connected; it then replaces one that is still waiting.
    void WhenConnected(Action request);
    /// Registers the friends with the client again, and lets the live chat add the stored ones.
    void FollowFriends();
    void ForgetRoom();
    /// The callback replaces that of any subscription still under way.
    void Subscribe(const QString& name, int mostSubscribers, JoinCallback callback);
    struct SearchedChannel {
        QString prefix;
        int number = 1;
        QString type;
        int seats = 2;
        /// While looking again, alone: channels up to this one where nobody is are only passed
        /// through.
        int lookUntil = 0;
        /// The furthest channel of the search so far.
        int furthest = 1;
        SearchedChannel Next() const {
            SearchedChannel next = *this;
            next.furthest = std::max(furthest, ++next.number);
            return next;
        }
    };
    void JoinFirstFreeChannel(const SearchedChannel& searched);

    std::unique_ptr<ChatClient> chatClient;
    bool isConnected = false;
    Action onConnectEvent;
    JoinCallback onSubscribeEvent;
    std::shared_ptr<const ChatChannel> channel;
    bool wasConnectionStarted = false;
    QString awaitedChannel_;
    RoutineHandle reconnecting_;
    /// The channel of the search, to go on from, and the one it left last.
    SearchedChannel searched_, leftChannel_;
    /// The channels that this search left because their table could not be its own.
    QSet<QString> passed_;
    RoutineHandle recovering_;
    int failedReconnects_ = 0;
    /// Game time when the connection was lost outside a room; negative while connected.
    double lostAt_ = -1;
};

}  // namespace orvane
