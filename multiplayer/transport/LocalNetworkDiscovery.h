#pragma once

#include "foundation/BuildSettings.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/transport/NetworkBroadcastResult.h"
#include "platform/lan/UdpHost.h"

namespace orvane {

/// The device's end of the local network. A host broadcasts its room and takes connections; a
/// client listens, and connects to one host. It knows who speaks on each connection, and which of
/// them are admitted to the room. See docs/lan.md.
class LocalNetworkDiscovery : public Component {
public:
    static constexpr int MaxBroadcastMsgSize = 10240;
    static constexpr int port = 8597;
    static constexpr int key = build_settings::kLanDiscoveryKey, version = 1, subVersion = 1;
    /// The entry of a message that names its sender.
    static constexpr char kSenderKey[] = "LAN_USER_ID";

    bool IsRunning() const { return host_ != nullptr; }
    bool IsServer() const { return IsRunning() && isServer_; }
    bool IsClient() const { return IsRunning() && !isServer_; }
    /// -1 while it is not running.
    int HostId() const { return host_ ? host_->Id() : -1; }

    const QString& BroadcastData() const { return broadcastData; }
    void SetBroadcastData(const QString& text);
    bool Initialize();
    bool StartAsServer();
    bool StartAsClient();
    /// The connections stay.
    void StopBroadcast();
    void Disconnect();

    /// Texts travel as UTF-16, low byte first.
    static QByteArray StringToBytes(const QString& text);
    static QString BytesToString(QByteArrayView bytes);
    /// The IPv4 part of a sender's address.
    static std::optional<QString> GetIPAddress(const QString& address);

    // LocalNetworkConnections.cpp
    /// Leaves any earlier host.
    void ConnectToServerAddress(const QString& serverAddress,
                                MultiplayerHandler::JoinCallback callback);
    void SendDataToUser(const QString& user, const Json& data);
    /// To the room: from a client that is the host, from the host every admitted client.
    void SendDataToAll(const Json& data, const QString& excludeId = {});
    void UserAddedInRoom(const QString& id);
    bool IsUserInRoom(const QString& id) const;
    int PlayersInRoom() const { return static_cast<int>(roomUsers.size()); }
    static Json AddUserIdToData(Json data);

    virtual void OnReceivedBroadcast(const QString& fromAddress, const QString& data);
    virtual void OnDataRecieved(int connectionId, const QString& data);

protected:
    void Update() override;
    void OnDestroy() override { Disconnect(); }

private:
    static constexpr int broadcastInterval = 1000, maxDefaultConnection = 10, ChannelId = 0;

    /// Opens the host on `port`, or tells why it cannot; `caller` begins what the log says.
    bool OpenHost(const QString& caller);
    void Handle(const lan::NetworkEvent& event);

    void OnConnected(int connectionId);
    void OnDisconnected(int connectionId);
    /// Empty when the message must be dropped.
    QString SenderOf(int connectionId, const Json& message);
    void Send(int connectionId, const QByteArray& bytes, const QString& kind);

    QString broadcastData = "HELLO";
    QByteArray m_MsgOutBuffer;
    lan::Topology m_DefaultTopology;
    std::unique_ptr<lan::UdpHost> host_;
    bool isServer_ = false;

    HeardBroadcasts broadcastsReceived;
    /// A client's connection to its host, pending or made; 0 for none.
    int connectingId = 0;
    MultiplayerHandler::JoinCallback connectionCallback;
    /// Who speaks on each connection, and the same for those that are admitted to the room.
    QMap<int, QString> connectedUsers, roomUsers;
};

}  // namespace orvane
