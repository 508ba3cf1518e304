#pragma once

#include "platform/engine/Json.h"

namespace orvane {

enum class ChatState { Uninitialized, Connecting, Connected, Disconnecting, Disconnected };
enum class ChatDebugLevel { Error, Warning };

QString ToString(ChatState state);
QString ToString(ChatDebugLevel level);

/// The presence codes that the service itself gives a meaning.
inline constexpr int kChatStatusOffline = 0, kChatStatusOnline = 2;

/// Hears from a ChatClient, during its Service call. A callback may destroy the client, but the
/// listener must outlive the call.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    virtual void DebugReturn(ChatDebugLevel level, const QString& text) = 0;
    /// The connection could not be made, was refused, was lost or was closed. Comes once.
    virtual void OnDisconnected() = 0;
    virtual void OnConnected() = 0;
    virtual void OnChatStateChange(ChatState state) = 0;
    /// The client's own messages come back here too.
    virtual void OnGetMessages(const QString& channel, const QStringList& senders,
                               const QList<Json>& messages) = 0;
    /// The sender gets a copy too. `channel` names the conversation: both ids around a colon.
    virtual void OnPrivateMessage(const QString& sender, const Json& message,
                                  const QString& channel) = 0;
    virtual void OnSubscribed(const QStringList& channels, const QList<bool>& results) = 0;
    virtual void OnUnsubscribed(const QStringList& channels) = 0;
    virtual void OnStatusUpdate(const QString& user, int status) = 0;
    // Somebody else came or went; the channel's subscribers already show it.
    virtual void OnUserSubscribed(const QString& channel, const QString& user) = 0;
    virtual void OnUserUnsubscribed(const QString& channel, const QString& user) = 0;
    /// Whether a message from this sender, asked at the moment it is to be handed on, comes from
    /// a stranger, whom the client holds to a share of its budget.
    virtual bool IsStranger(const QString& /*sender*/) const { return false; }
};

}  // namespace orvane
