// The connection, and what travels over it.

#include "multiplayer/transport/ChatCloudHandler.h"

#include "foundation/BuildSettings.h"
#include "foundation/backend/ServerHandler.h"
#include "foundation/links/DynamicLinkHandler.h"
#include "multiplayer/livechat/ui/LiveChatPopup.h"
#include "platform/device/DeviceId.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

constexpr char kChatAppVersion[] = "1.0.5", kDefaultChatRegion[] = "EU";
constexpr double kSecondsBeforeReconnect = 0.1;
/// Between tries after a loss outside a room; the last one repeats for as long as it takes.
constexpr double kSecondsBetweenReconnects[] = {1, 2, 4, 8, 15};
/// A shorter break goes unsaid.
constexpr double kSecondsBeforeOfflineNotice = 3;

/// An id that is merely remembered from an earlier sign-in cannot be proved to the service.
QString ProvableUserId() {
    for (const QString& id :
         {MultiplayerHandler::PreferredUserId(), ServerHandler::Instance->UserId()}) {
        if (!id.isEmpty() && ChatClient::CanConnectAs(id)) return id;
    }
    return DeviceId();
}

}  // namespace

void ChatCloudHandler::Update() {
    if (chatClient) chatClient->Service();
}

QString ChatCloudHandler::GetCloudRegion() const {
    return chatClient ? chatClient->Region() : QString();
}

void ChatCloudHandler::ConnectToServer(bool forcedReConnect, const QString& region) {
    if (IsDestroyed() || (!forcedReConnect && isConnected)) return;
    // The check of the sign-in may end after the player has entered a room, and change nothing.
    const bool isInRoom = isConnected && (channel || !awaitedChannel_.isEmpty());
    if (isInRoom && region.isEmpty() && UserId == ProvableUserId()) {
        // The connection stays, but the caller may have stopped following the friends.
        return FollowFriends();
    }
    reconnecting_.Stop();
    recovering_.Stop();
    const bool losesRoom = channel != nullptr;
    if (chatClient) Friends.clear();
    DisconnectImmediately();

    wasConnectionStarted = true;
    UserId = ProvableUserId();
    chatClient = std::make_unique<ChatClient>(static_cast<ChatListener&>(*this));
    chatClient->Connect({.appId = build_settings::kChatAppId,
                         .appVersion = kChatAppVersion,
                         .region = region.isEmpty() ? kDefaultChatRegion : region,
                         .userId = UserId});
    // The dropped client says nothing more, but a match that it carried must know.
    if (losesRoom) LoseConnection();
}

bool ChatCloudHandler::IsOffline() const {
    return !isConnected && lostAt_ >= 0 && Time::Now() - lostAt_ >= kSecondsBeforeOfflineNotice;
}

void ChatCloudHandler::ReconnectLater() {
    if (lostAt_ < 0) lostAt_ = Time::Now();
    const int step = std::min<int>(failedReconnects_++, std::size(kSecondsBetweenReconnects) - 1);
    recovering_ = After(Seconds(kSecondsBetweenReconnects[step]), [this] {
        // Whatever connected meanwhile has its own way.
        if (!isConnected) ConnectToServer(false, {});
    });
}

void ChatCloudHandler::Disconnect() {
    ForgetRoom();
    reconnecting_.Stop();
    reconnecting_ = After(Seconds(kSecondsBeforeReconnect), [this] { ConnectAfterDisconnect(); });
}

void ChatCloudHandler::DisconnectImmediately() {
    chatClient.reset();
    channel.reset();
    isConnected = false;
}

void ChatCloudHandler::WhenConnected(Action request) {
    const bool isAboutToReconnect = reconnecting_.IsRunning();
    if (isConnected && !isAboutToReconnect) return request();
    onConnectEvent = std::move(request);
    const bool isConnecting = chatClient && wasConnectionStarted;
    if (!isConnecting && !isAboutToReconnect) ConnectToServer(false, {});
}

void ChatCloudHandler::FollowFriends() {
    if (!UserFriendIds.isEmpty()) AddFriends(UserFriendIds);
    OnConnectionMade();
}

void ChatCloudHandler::AddFriends(const QStringList& friends) {
    MultiplayerHandler::AddFriends(friends);
    if (chatClient) chatClient->AddFriends(friends);
}

void ChatCloudHandler::RemoveFriends(QStringList friends) {
    if (chatClient) chatClient->RemoveFriends(friends);
    MultiplayerHandler::RemoveFriends(std::move(friends));
}

void ChatCloudHandler::SendPrivateMessage(const QString& userId, const Json& message) {
    if (chatClient) chatClient->SendPrivateMessage(userId, message);
}

void ChatCloudHandler::SendPublicMessage(const Json& message, bool checkForPlayersCount) {
    if (!channel || (checkForPlayersCount && channel->subscribers.size() < 2)) return;
    chatClient->PublishMessage(RoomName, message);
}

void ChatCloudHandler::DebugReturn(ChatDebugLevel level, const QString& text) {
    Log::Info(ToString(level) + ": " + text);
}

void ChatCloudHandler::OnDisconnected() {
    Log::Info("OnDisconnectedChat");
    isConnected = false;
    channel.reset();
    if (IsDestroyed()) return;
    if (std::exchange(wasConnectionStarted, false)) LoseConnection();
    // In a room or a search, the match and the search have their own rules for a loss.
    if (RoomName.isEmpty() && awaitedChannel_.isEmpty()) ReconnectLater();
}

void ChatCloudHandler::OnConnected() {
    Log::Info("OnConnectedChat: " + GetCloudRegion());
    isConnected = true;
    failedReconnects_ = 0;
    lostAt_ = -1;
    chatClient->SetOnlineStatus(kOnline);
    // A connection that is about to be replaced leaves the request to its successor.
    if (!reconnecting_.IsRunning()) Invoke(std::exchange(onConnectEvent, {}));
    FollowFriends();
    if (DynamicLinkHandler::Instance && !DynamicLinkHandler::Instance->InviterUserId.isEmpty()) {
        SendUserDetailsToUser(DynamicLinkHandler::Instance->InviterUserId);
        AskUserDetails(DynamicLinkHandler::Instance->InviterUserId);
    }
}

void ChatCloudHandler::OnChatStateChange(ChatState state) {
    Log::Info("OnChatStateChange " + ToString(state));
}

void ChatCloudHandler::OnGetMessages(const QString& channelName, const QStringList& senders,
                                     const QList<Json>& messages) {
    for (qsizetype i = 0; i < std::min(senders.size(), messages.size()); ++i) {
        HandleRoomMessage(channelName, senders[i], messages[i]);
    }
}

void ChatCloudHandler::OnPrivateMessage(const QString& sender, const Json& message,
                                        const QString&) {
    if (sender != UserId) HandleMessage(sender, message);
}

bool ChatCloudHandler::IsStranger(const QString& sender) const {
    const LiveChatPopup* window = LiveChatPopup::Instance;
    return !IsKnown(sender) && !(window && window->IsChattingWithUser(sender));
}

void ChatCloudHandler::OnStatusUpdate(const QString& user, int status) {
    Friends[user] = status;
    OnUserStatusEvent(user, status);
}

}  // namespace orvane
