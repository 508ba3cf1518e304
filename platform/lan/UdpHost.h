#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/lan/Beacon.h"

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace orvane::lan {

enum class Error { Ok, WrongAddress, WrongConnection, NoResources, MessageTooLong };
QString NameOf(Error error);

struct Topology {
    int reliableChannels = 1;
    int maxConnections = 1;
    /// In bytes. A longer message or broadcast is refused when sent and dropped when received.
    int longestMessage = 0;
};

struct NetworkEvent {
    enum class Kind { Connect, Data, Disconnect, Broadcast };

    Kind kind = {};
    int connection = 0;
    int channel = 0;
    QByteArray bytes;
    /// The sender of a broadcast, as in "192.168.0.7".
    QString address;
};

/// One UDP port that carries reliable connections and discovery broadcasts. Resending, giving up
/// and broadcasting all follow the engine's real time, and so obey the virtual clock of the tests.
class UdpHost {
public:
    /// A connection that has answered nothing for this long has ended.
    static constexpr double kSecondsOfSilence = 10;

    /// Null when the port is taken. Port 0 is any free one.
    static std::unique_ptr<UdpHost> Open(int port, const Topology& topology);
    ~UdpHost();
    UdpHost(const UdpHost&) = delete;

    int Id() const;

    Error StartBroadcast(int port, const Credentials& credentials, const QByteArray& payload,
                         int intervalMilliseconds);
    void StopBroadcast() { broadcast_.reset(); }
    /// From now on, broadcasts with these credentials arrive as events.
    void SetBroadcastCredentials(const Credentials& credentials) { listeningFor_ = credentials; }

    /// A Connect or a Disconnect event follows. Connection ids begin at 1 and are never used again.
    Error Connect(const QString& address, int port, int& connection);
    /// Tells the other side. No event follows on this one.
    void Close(int connection);
    /// The message arrives whole and in its order, unless the connection ends.
    Error Send(int connection, int channel, const QByteArray& bytes);

    /// Keeps the connections and the broadcast going, and gives what has happened. Call it every
    /// frame.
    std::vector<NetworkEvent> Poll();

private:
    struct Connection {
        _ENetPeer* peer;
        double heardAt;
        quint32 lastAnswer = 0;
        double nextPingAt = 0;
    };
    struct Broadcast {
        QByteArray datagram;
        int port;
        double interval;
        double dueAt = 0;
    };

    UdpHost(_ENetHost* host, const Topology& topology);
    static int Intercept(_ENetHost* host, _ENetEvent*);

    void Receive();
    void Take(const _ENetEvent& event);
    void Accept(_ENetPeer* peer);
    int Track(_ENetPeer* peer);
    /// 0 for a peer that has no connection.
    int IdOf(const _ENetPeer* peer) const;
    void GiveUp(int connection);
    void WatchConnections();
    void BroadcastIfDue();

    _ENetHost* host_;
    Topology topology_;
    std::map<int, Connection> connections_;
    int lastConnectionId_ = 0;
    std::optional<Broadcast> broadcast_;
    std::optional<Credentials> listeningFor_;
    std::vector<NetworkEvent> events_;
};

}  // namespace orvane::lan
