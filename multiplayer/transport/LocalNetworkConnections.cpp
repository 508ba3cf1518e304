// The connections of LocalNetworkDiscovery: who speaks on each, and who is in the room.

#include "multiplayer/Envelope.h"
#include "multiplayer/transport/LocalNetworkDiscovery.h"
#include "platform/engine/Log.h"

namespace orvane {

void LocalNetworkDiscovery::ConnectToServerAddress(const QString& serverAddress,
                                                   MultiplayerHandler::JoinCallback callback) {
    const auto address = GetIPAddress(serverAddress);
    // A failure here touches only the new callback; an earlier connection or attempt goes on as it
    // was.
    if (!IsRunning() || !address) return Invoke(callback, false);

    // The earlier host is dropped entirely before the new attempt, and a caller still waiting for
    // it hears false. connectingId is back at 0 by then, so a late event of the old connection no
    // longer matches it.
    host_->Close(connectingId);
    connectedUsers.remove(connectingId);
    roomUsers.remove(std::exchange(connectingId, 0));
    Invoke(std::exchange(connectionCallback, {}), false);

    Log::Info("Connecting to " + *address);
    if (const auto error = host_->Connect(*address, port, connectingId); error != lan::Error::Ok) {
        Log::Info("Error: " + lan::NameOf(error));
        return Invoke(callback, false);
    }
    connectionCallback = std::move(callback);
    // The broadcast is looked up by the full address as it was heard, not by its IPv4 part. Its
    // "I" tells whom this connection will speak for, before the host has sent anything.
    if (const auto room = json::Parse(broadcastsReceived.value(serverAddress).broadcastData)) {
        connectedUsers[connectingId] = JsonReader(*room).Text("I");
    }
}

/// A host gets to know a connection with its first message.
void LocalNetworkDiscovery::OnConnected(int connectionId) {
    // On a host connectingId is 0, so every incoming connection ends here and stays open, unnamed,
    // until SenderOf reads its first message.
    if (connectionId != connectingId) {
        // A client's port is open only for the sake of the broadcasts.
        if (IsClient()) host_->Close(connectionId);
        return;
    }
    const QString hostUser = connectedUsers.value(connectionId);
    Invoke(std::exchange(connectionCallback, {}), true);
    // The callback may have ended LAN play, and then there is no connection left to use.
    if (!IsRunning()) return;
    MultiplayerHandler::Instance->SendUserDetailsToUser(hostUser);
    UserAddedInRoom(hostUser);
}

void LocalNetworkDiscovery::OnDisconnected(int connectionId) {
    // This reports an attempt that never got through. After a success the callback has already
    // been taken out, so nobody hears a second result.
    if (connectionId == connectingId) Invoke(std::exchange(connectionCallback, {}), false);
    // A connection that never named a user has no player to report as gone.
    if (!connectedUsers.contains(connectionId)) return;
    // Both entries go before the room is asked about the user, so that only other connections
    // count. If connection 3 is admitted as A and connection 5 merely claims A, closing 5 leaves 3
    // in roomUsers and nothing is reported.
    const QString user = connectedUsers.take(connectionId);
    roomUsers.remove(connectionId);
    // Somebody who only claimed a member's id cannot take that member out of the room.
    if (IsUserInRoom(user)) return;

    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    // The one connection a client has is its host, so losing it leaves the room without a master.
    // The client takes over before the listeners hear that the host has left.
    if (IsClient()) hub->TakeTheLead();
    MultiplayerHandler::OnPlayerJoinedOrLeft(user, false);
    MultiplayerHandler::OnUserStatusEvent(user, MultiplayerHandler::kOffline);
}

void LocalNetworkDiscovery::OnDataRecieved(int connectionId, const QString& data) {
    Log::Info(QString("Data Recieved: %1 Size: %2 ").arg(connectionId).arg(data.size()) + data);
    const auto message = json::Parse(data);
    // A client listens to its chosen host alone; text that is not JSON is dropped on either side.
    if (!message || (IsClient() && connectionId != connectingId)) return;
    const QString sender = SenderOf(connectionId, *message);
    if (!sender.isEmpty()) MultiplayerHandler::Instance->HandleMessage(sender, *message);
}

// Binds a connection to the first user it names, and goes by that binding from then on. If
// connection 4 first says A and later says B, a host still takes the message as A's.
QString LocalNetworkDiscovery::SenderOf(int connectionId, const Json& message) {
    const QString named = JsonReader(message).Text(kSenderKey);
    const bool namesAnother = !named.isEmpty() && named != MultiplayerHandler::Instance->UserId;
    if (!connectedUsers.contains(connectionId)) {
        // A first message without a name, or under this player's own id, binds nothing and is
        // dropped, so the connection may still name itself later.
        if (!namesAnother) return {};
        connectedUsers[connectionId] = named;
    }
    const QString user = connectedUsers[connectionId];
    if (IsClient()) {
        // The host passes the room's broadcasts on, under the id of the connection they came by.
        const bool isBroadcast = json::Field(message, envelope::K_Type) == envelope::V_Public;
        return isBroadcast && namesAnother ? named : user;
    }
    // With connection 4 admitted as A, messages from connection 7 that also claims A are dropped.
    // While nobody is admitted as A they pass, since a newcomer has to be heard before it can be
    // admitted.
    const bool posesAsMember = IsUserInRoom(user) && !roomUsers.contains(connectionId);
    return posesAsMember ? QString() : user;
}

void LocalNetworkDiscovery::UserAddedInRoom(const QString& id) {
    // Admission goes by connection, so an id that no connection has named changes nothing and
    // raises no event.
    for (const int connectionId : connectedUsers.keys(id)) {
        roomUsers[connectionId] = id;
        MultiplayerHandler::OnPlayerJoinedOrLeft(id, true);
    }
}

bool LocalNetworkDiscovery::IsUserInRoom(const QString& id) const {
    // A client is connected to its host alone, who speaks for everybody else in the room.
    return IsClient() ? !roomUsers.isEmpty() : !roomUsers.keys(id).isEmpty();
}

// A sender that is already named stays, which is how a relayed message keeps its origin. Data that
// is not an object cannot hold the entry, so an empty object takes its place.
Json LocalNetworkDiscovery::AddUserIdToData(Json data) {
    if (!data.is_object()) data = Json::object();
    if (!data.contains(kSenderKey)) data[kSenderKey] = MultiplayerHandler::Instance->UserId;
    return data;
}

void LocalNetworkDiscovery::SendDataToUser(const QString& user, const Json& data) {
    // Connection 0 stands for none, so a message to an unknown user is dropped silently. The user
    // need not be admitted yet, which lets details be exchanged beforehand.
    if (const int connectionId = connectedUsers.key(user, 0); connectionId != 0) {
        Send(connectionId, StringToBytes(json::Dump(AddUserIdToData(data))), "PrivateMessage");
    }
}

void LocalNetworkDiscovery::SendDataToAll(const Json& data, const QString& excludeId) {
    // The text is encoded once, as every receiver gets the same bytes.
    const QByteArray bytes = StringToBytes(json::Dump(AddUserIdToData(data)));
    for (const auto [connectionId, user] : std::as_const(roomUsers).asKeyValueRange()) {
        if (user != excludeId) Send(connectionId, bytes, "PublicMessage");
    }
}

// A failed send is only logged: the caller is not told and nothing is sent again. `kind` serves
// the log alone.
void LocalNetworkDiscovery::Send(int connectionId, const QByteArray& bytes, const QString& kind) {
    const lan::Error error = host_->Send(connectionId, ChannelId, bytes);
    if (error == lan::Error::Ok) return;
    Log::Info(kind + " Failed to send: size - " + QString::number(bytes.size()) + ' ' +
              lan::NameOf(error));
}

}  // namespace orvane
