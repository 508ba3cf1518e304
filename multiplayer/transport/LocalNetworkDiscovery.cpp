// Starting and stopping, the broadcast, and the byte form of texts.

#include "multiplayer/transport/LocalNetworkDiscovery.h"

#include <QtEndian>

#include "multiplayer/Kept.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/transport/LocalMultiplayerHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace orvane {
namespace {

// Host and client use the same values, the one to announce its room and the other to set what it
// listens for.
constexpr lan::Credentials kLanCredentials{
    LocalNetworkDiscovery::key, LocalNetworkDiscovery::version, LocalNetworkDiscovery::subVersion};

// Text that is not JSON becomes a null value and goes through the same tests. A room counts only
// if its type parses, its mode is LAN and its player data can be read.
bool DescribesLanRoom(const QString& text) {
    const Json data = json::Parse(text).value_or(Json());
    const auto room = RoomType::Parse(JsonReader(data).Text("T"));
    return room && room->mode == GameRulesManager::GameMode::LAN &&
           MultiplayerDataController::GetOnlinePlayerData(data);
}

}  // namespace

void LocalNetworkDiscovery::SetBroadcastData(const QString& text) {
    broadcastData = text;
    m_MsgOutBuffer = StringToBytes(text);
}

// Has to run before either start, since OpenHost opens the port with the topology that is set
// here.
bool LocalNetworkDiscovery::Initialize() {
    // The limit is in characters, and the bound itself is already too much: 10239 pass, 10240 do
    // not.
    if (broadcastData.size() >= MaxBroadcastMsgSize) {
        Log::Error(QString("NetworkDiscovery Initialize - data too large. max is %1. The table is "
                           "too large to announce on the local network: it has %2 characters.")
                       .arg(MaxBroadcastMsgSize - 1)
                       .arg(broadcastData.size()));
        return false;
    }
    // The default text has no byte form until now if SetBroadcastData was never called.
    m_MsgOutBuffer = StringToBytes(broadcastData);
    // Rooms heard in an earlier session may be gone, so the list starts empty.
    broadcastsReceived.clear();
    m_DefaultTopology = {.reliableChannels = 1,
                         .maxConnections = maxDefaultConnection,
                         .longestMessage = MaxBroadcastMsgSize};
    return true;
}

bool LocalNetworkDiscovery::OpenHost(const QString& caller) {
    // A second start is refused and leaves the running host as it is; Disconnect has to come
    // first.
    if (HostId() != -1) {
        Log::Warning(caller +
                     " already started. The local network is already in use by this game.");
        return false;
    }
    host_ = lan::UdpHost::Open(port, m_DefaultTopology);
    if (!host_) {
        Log::Error(caller + QString(" - addHost failed. The local network cannot be used: UDP port "
                                    "%1 cannot be opened, as another program may hold it.")
                                .arg(port));
    }
    // False when the port could not be opened, since host_ is then null.
    return IsRunning();
}

bool LocalNetworkDiscovery::StartAsServer() {
    if (!OpenHost("NetworkDiscovery StartAsServer")) return false;
    const lan::Error error =
        host_->StartBroadcast(port, kLanCredentials, m_MsgOutBuffer, broadcastInterval);
    if (error != lan::Error::Ok) {
        Log::Error(QString("NetworkDiscovery StartBroadcast failed err: %1. The table cannot be "
                           "announced on the local network.")
                       .arg(int(error)));
        // Gives the port back. Otherwise HostId would stay valid and the next start would be
        // refused as already running.
        Disconnect();
        return false;
    }
    // Set only once the broadcast runs, so a failed start never passes for a server.
    isServer_ = true;
    Log::Info("StartAsServer Discovery broadcasting");
    return true;
}

bool LocalNetworkDiscovery::StartAsClient() {
    if (!OpenHost("NetworkDiscovery StartAsClient")) return false;
    // The credentials are set on the open host, so this has to follow OpenHost.
    host_->SetBroadcastCredentials(kLanCredentials);
    isServer_ = false;
    Log::Info("StartAsClient Discovery listening");
    return true;
}

void LocalNetworkDiscovery::StopBroadcast() {
    if (IsServer()) host_->StopBroadcast();
}

// A waiting callback is discarded without being called. The broadcast text and the list of heard
// rooms stay; Initialize clears the list.
void LocalNetworkDiscovery::Disconnect() {
    host_.reset();
    connectingId = 0;
    connectionCallback = {};
    connectedUsers.clear();
    roomUsers.clear();
}

void LocalNetworkDiscovery::Update() {
    if (!IsRunning()) return;
    for (const lan::NetworkEvent& event : host_->Poll()) {
        // An earlier event may have ended LAN play.
        if (IsRunning()) Handle(event);
    }
}

void LocalNetworkDiscovery::Handle(const lan::NetworkEvent& event) {
    switch (event.kind) {
        using enum lan::NetworkEvent::Kind;
        case Connect:
            Log::Info(QString("ConnectEvent: %1 %2").arg(event.connection).arg(event.channel));
            return OnConnected(event.connection);
        // Within this switch the name means the event kind, as the using enum hides the method
        // called Disconnect.
        case Disconnect:
            Log::Info(QString("DisconnectEvent: %1 %2").arg(event.connection).arg(event.channel));
            return OnDisconnected(event.connection);
        case Data:
            return OnDataRecieved(event.connection, BytesToString(event.bytes));
        case Broadcast:
            return OnReceivedBroadcast(event.address, BytesToString(event.bytes));
    }
}

void LocalNetworkDiscovery::OnReceivedBroadcast(const QString& fromAddress, const QString& data) {
    // Anything else heard on the port is neither stored nor passed to listeners.
    if (!DescribesLanRoom(data)) return;
    // Senders are easily forged, and each is a row of the search screen.
    const bool isNew = !broadcastsReceived.contains(fromAddress);
    // A full list turns away new addresses only; hosts already in it go on being updated.
    if (isNew && broadcastsReceived.size() >= kept::kLanHosts) return;
    // Each broadcast replaces the sender's entry, so the text and the time are those of the latest
    // one.
    broadcastsReceived[fromAddress] = {fromAddress, data, Time::Real()};
    LocalMultiplayerHandler::OnBroadcastEvent(broadcastsReceived);
}

QByteArray LocalNetworkDiscovery::StringToBytes(const QString& text) {
    // Two bytes for each UTF-16 unit: "LAN" becomes the six bytes 4C 00 41 00 4E 00. The buffer
    // starts uninitialized because the conversion fills all of it.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QString LocalNetworkDiscovery::BytesToString(QByteArrayView bytes) {
    // An odd last byte is dropped: 7 bytes give 3 characters. Fewer than 2 bytes give an empty
    // text.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (!text.isEmpty()) qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

// Splits at the colons and takes the first piece with three dots, so "::ffff:a.b.c.d" gives
// "a.b.c.d". Only the dots are counted, not the numbers between them. An address without such a
// piece gives nothing, and the connect then fails.
std::optional<QString> LocalNetworkDiscovery::GetIPAddress(const QString& address) {
    for (const QString& piece : address.split(':')) {
        if (piece.count('.') == 3) return piece;
    }
    return std::nullopt;
}

}  // namespace orvane
