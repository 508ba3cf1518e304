#pragma once

#include <QMap>
#include <deque>

#include "platform/cloud/ChatListener.h"
#include "platform/cloud/CloudResult.h"

namespace orvane {

class ServerSocket;

/// A public channel as its subscriber sees it. It stays as it last was once the client has left.
struct ChatChannel {
    QString name;
    /// In order of arrival, the own id included.
    QStringList subscribers;
};

/// What a client's frames handed on.
struct ChatLoad {
    int mostHandedOn = 0, mostFromStrangers = 0, mostStrangersWaiting = 0;
    qint64 droppedFromStrangers = 0;
};

/// Only clients with the same application, version and region meet.
struct ChatLogin {
    QString appId, appVersion, region, userId;
};

/// One connection to the realtime chat service; it does not reconnect. What it receives changes
/// its state and reaches the listener only inside Service. The operations return false, and do
/// nothing, unless the client CanChat.
class ChatClient : public QObject {
public:
    /// What one Service hands on of others' messages. Those beyond the budget wait for the next
    /// frame, in their order. Strangers have a share of it, and theirs beyond that wait apart, so
    /// that nobody else waits behind them, and only as many as kStrangerMessagesWaiting: others
    /// are dropped. However much strangers send, the work of a frame stays small. Answers of the
    /// service, and changes of presence, are not counted.
    static constexpr int kMessagesPerFrame = 48, kStrangerMessagesPerFrame = 4;
    static constexpr int kStrangerMessagesWaiting = 32;

    /// What the frames of every client handed on at most, since the start.
    static const ChatLoad& Busiest();

    explicit ChatClient(ChatListener& listener) : listener_(listener) {}
    /// Disconnects without a further callback.
    ~ChatClient() override;

    /// Whether the service would accept this device under that id: the device's own, or one that
    /// belongs to the signed-in account.
    static bool CanConnectAs(const QString& userId);

    /// Once per client.
    void Connect(const ChatLogin& login);
    /// What was sent before still goes out. OnDisconnected follows in a later Service.
    void Disconnect();
    /// Call it once a frame.
    void Service();

    bool CanChat() const { return state_ == ChatState::Connected; }
    const QString& UserId() const { return login_.userId; }
    const QString& Region() const { return login_.region; }

    /// `maxSubscribers` counts only when this creates the channel; 0 is no limit. OnSubscribed
    /// tells the result, unless the connection ends first.
    bool Subscribe(const QString& channel, int maxSubscribers = 0);
    bool Unsubscribe(const QStringList& channels);
    /// Null unless the client is subscribed to it.
    std::shared_ptr<const ChatChannel> Channel(const QString& name) const {
        return channels_.value(name);
    }
    /// The channels held, and those asked for: leaving these leaves everything.
    QStringList PublicChannels() const;

    bool PublishMessage(const QString& channel, const Json& message);
    bool SendPrivateMessage(const QString& user, const Json& message);

    bool SetOnlineStatus(int status);
    /// OnStatusUpdate tells each one's present status, and then every change.
    bool AddFriends(const QStringList& users) { return ChangeFriends("chat.addFriends", users); }
    bool RemoveFriends(const QStringList& users) {
        return ChangeFriends("chat.removeFriends", users);
    }

private:
    using Answered = std::function<void(const CloudAnswer&)>;

    bool Send(const char* operation, Json request, Answered answered = {});
    bool ChangeFriends(const char* operation, QStringList users);
    void Enter(ChatState state);
    void HandleEvent(const QString& name, const Json& event);
    void HandlePresence(const QString& channelName, const QString& user, bool joined);

    ChatListener& listener_;
    ChatLogin login_;
    ChatState state_ = ChatState::Uninitialized;
    std::shared_ptr<ServerSocket> socket_;
    QMap<QString, std::shared_ptr<ChatChannel>> channels_;
    QStringList awaitedChannels_;
    /// Each step makes at most one callback, as its last act. A step that hands on a message
    /// names its sender.
    struct Step {
        Action run;
        QString sender;
        bool cameFromStranger = false;
    };
    void Queue(const QString& name, const Json& event);
    void DropFromStranger();

    int StrangersWaiting() const { return strangersInSteps_ + int(held_.size()); }

    std::deque<Step> steps_;
    /// Of those that came from a stranger.
    int strangersInSteps_ = 0;
    /// Strangers' messages over an earlier frame's share, which come first in the next.
    std::deque<Step> held_;
    /// Those whose arrival in a channel waits among the steps: their messages that follow it are
    /// not a stranger's.
    QStringList arriving_;
};

}  // namespace orvane
