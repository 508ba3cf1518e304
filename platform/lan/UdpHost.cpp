/*
 * Carries reliable connections and broadcasts over one ENet socket. Poll drives it: it takes in
 * what has arrived, gives up connections that have gone silent, sends a broadcast if one is due,
 * and returns the events gathered on the way. Callers know a connection by a number, which
 * `connections_` maps to its ENet peer. Since ENet reuses its peers, an entry must leave the map
 * when its connection ends, or a newcomer would be taken for the old device.
 */
#include "platform/lan/UdpHost.h"

#include <enet/enet.h>

#include <QHostAddress>
#include <QtEndian>

#include "platform/engine/Time.h"

namespace orvane::lan {
namespace {

using EventKind = NetworkEvent::Kind;

// A ping asks for an acknowledgement, so a connection with nothing to say still shows that it is
// alive.
constexpr double kSecondsBetweenPings = 0.5;
// ENet would end a connection for one packet that keeps getting lost while others get through, so
// its limit is set far beyond our own.
constexpr enet_uint32 kMillisecondsOfResending = 120'000;
// What a flood can take of a frame, and of memory.
constexpr int kMostStepsPerPoll = 256, kMostErrorsPerPoll = 8;
// 1 MiB, for a single packet as well as for all the data that waits to be collected.
constexpr size_t kMostBytesWaiting = 1 << 20;

/// ENet's hook for raw datagrams carries no context.
UdpHost* receivingHost = nullptr;

/// To ENet, time 0 means never.
void SetEnetClock() { enet_time_set(static_cast<enet_uint32>(qint64(Time::Real() * 1000) + 1)); }

// ENet wants the host in network byte order but the port in the machine's own.
ENetAddress EnetAddressOf(quint32 address, int port) {
    return {qToBigEndian(address), static_cast<enet_uint16>(port)};
}

}  // namespace

QString NameOf(Error error) {
    // Indexed by the value of the error, so the names must keep the order of the enum.
    static const char* const kNames[] = {"Ok", "WrongAddress", "WrongConnection", "NoResources",
                                         "MessageTooLong"};
    return kNames[static_cast<int>(error)];
}

// ENet is started once per process, on the first call. The result is null if that failed or the
// host could not be created, as when the port is taken.
std::unique_ptr<UdpHost> UdpHost::Open(int port, const Topology& topology) {
    static const bool isStarted = enet_initialize() == 0;
    if (!isStarted) return nullptr;
    const ENetAddress address = EnetAddressOf(ENET_HOST_ANY, port);
    ENetHost* host =
        enet_host_create(&address, topology.maxConnections, topology.reliableChannels, 0, 0);
    return std::unique_ptr<UdpHost>(host ? new UdpHost(host, topology) : nullptr);
}

UdpHost::UdpHost(ENetHost* host, const Topology& topology) : host_(host), topology_(topology) {
    host_->intercept = &UdpHost::Intercept;
    host_->maximumPacketSize = host_->maximumWaitingData = kMostBytesWaiting;
}

// The connections are closed first, while the socket can still tell the other devices; Close also
// removes the entry, which ends the loop.
UdpHost::~UdpHost() {
    while (!connections_.empty()) Close(connections_.begin()->first);
    enet_host_destroy(host_);
}

int UdpHost::Id() const { return host_->socket; }

Error UdpHost::StartBroadcast(int port, const Credentials& credentials, const QByteArray& payload,
                              int intervalMilliseconds) {
    const QByteArray datagram = beacon::Wrap(credentials, payload);
    // Receivers drop a payload above longestMessage, and the datagram with its header must also
    // fit ENet's largest packet.
    if (payload.size() > topology_.longestMessage || datagram.size() > ENET_PROTOCOL_MAXIMUM_MTU) {
        return Error::MessageTooLong;
    }
    broadcast_ = Broadcast{datagram, port, intervalMilliseconds / 1000.0};
    return Error::Ok;
}

Error UdpHost::Connect(const QString& address, int port, int& connection) {
    bool isValid = false;
    const ENetAddress target = EnetAddressOf(QHostAddress(address).toIPv4Address(&isValid), port);
    if (!isValid) return Error::WrongAddress;
    ENetPeer* peer = enet_host_connect(host_, &target, topology_.reliableChannels, 0);
    if (!peer) return Error::NoResources;
    // The number is valid at once, but the handshake has only begun: Poll reports Connect when it
    // succeeds, or Disconnect when no answer comes.
    connection = Track(peer);
    return Error::Ok;
}

void UdpHost::Close(int connection) {
    const auto closed = connections_.extract(connection);
    if (!closed) return;
    SetEnetClock();
    // Tells the other side at once and raises no ENet event here, so a caller that closes a
    // connection gets no Disconnect for it.
    enet_peer_disconnect_now(closed.mapped().peer, 0);
}

Error UdpHost::Send(int connection, int channel, const QByteArray& bytes) {
    if (!connections_.contains(connection)) return Error::WrongConnection;
    if (bytes.size() > topology_.longestMessage) return Error::MessageTooLong;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return Error::NoResources;
    // Also fails while the handshake is unfinished. ENet owns the packet only after success, so a
    // refused one is destroyed here.
    if (enet_peer_send(connections_.at(connection).peer, channel, packet) != 0) {
        enet_packet_destroy(packet);
        return Error::WrongConnection;
    }
    SetEnetClock();
    // Sends now instead of at the next Poll.
    enet_host_flush(host_);
    return Error::Ok;
}

std::vector<NetworkEvent> UdpHost::Poll() {
    // Comes before the check for silence, so that answers which waited in the socket during a long
    // frame still count.
    Receive();
    WatchConnections();
    BroadcastIfDue();
    return std::exchange(events_, {});
}

void UdpHost::Receive() {
    receivingHost = this;
    // An oversized datagram counts as an error, and sound ones may be waiting behind it.
    for (int step = 0, errors = 0; step < kMostStepsPerPoll && errors < kMostErrorsPerPoll;
         ++step) {
        SetEnetClock();
        ENetEvent event;
        const int result = enet_host_service(host_, &event, 0);
        if (result == 0) break;
        result > 0 ? Take(event) : void(++errors);
    }
    receivingHost = nullptr;
}

int UdpHost::Intercept(ENetHost* host, ENetEvent*) {
    UdpHost& self = *receivingHost;
    // Returning 0 leaves the datagram to ENet; 1 means that it has been dealt with here.
    if (!self.listeningFor_) return 0;
    const QByteArrayView datagram(host->receivedData, qsizetype(host->receivedDataLength));
    const auto payload = beacon::Unwrap(*self.listeningFor_, datagram);
    if (!payload || payload->size() > self.topology_.longestMessage) return 0;
    const QHostAddress sender(qFromBigEndian(host->receivedAddress.host));
    self.events_.push_back(
        {.kind = EventKind::Broadcast, .bytes = *payload, .address = sender.toString()});
    return 1;
}

void UdpHost::Take(const ENetEvent& event) {
    const int id = IdOf(event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // A peer that Connect began is tracked already; an unknown one is a device that is calling
        // us.
        if (id == 0) Accept(event.peer);
        events_.push_back({EventKind::Connect, IdOf(event.peer)});
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        if (connections_.erase(id) > 0) events_.push_back({EventKind::Disconnect, id});
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const QByteArrayView bytes(event.packet->data, qsizetype(event.packet->dataLength));
        if (id != 0 && bytes.size() <= topology_.longestMessage) {
            events_.push_back({EventKind::Data, id, event.channelID, bytes.toByteArray()});
        }
        // A received packet belongs to the receiver, so it is destroyed even when its data is
        // dropped.
        enet_packet_destroy(event.packet);
    }
}

/// A device that connects again has left its earlier connection, even if its farewell got lost.
void UdpHost::Accept(ENetPeer* peer) {
    // Loops over a copy, since GiveUp erases from the map. The new peer is tracked only
    // afterwards, or it would match its own address and be given up.
    for (const auto& [id, earlier] : std::map(connections_)) {
        const ENetAddress& from = earlier.peer->address;
        if (from.host == peer->address.host && from.port == peer->address.port) GiveUp(id);
    }
    Track(peer);
}

int UdpHost::Track(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kMillisecondsOfResending, kMillisecondsOfResending);
    // Silence is counted from now, so an attempt that is never answered runs out as well.
    connections_.emplace(++lastConnectionId_, Connection{peer, Time::Real()});
    return lastConnectionId_;
}

int UdpHost::IdOf(const ENetPeer* peer) const {
    for (const auto& [id, connection] : connections_) {
        if (connection.peer == peer) return id;
    }
    return 0;
}

void UdpHost::GiveUp(int connection) {
    Close(connection);
    // Close raises no event, so the loss is reported here.
    events_.push_back({EventKind::Disconnect, connection});
}

void UdpHost::WatchConnections() {
    const double now = Time::Real();
    std::vector<int> silent;
    for (auto& [id, connection] : connections_) {
        const quint32 answer = connection.peer->lastReceiveTime;
        // The two times come from different clocks, so ENet's is only checked for change, and the
        // moment of the change is noted in our own.
        if (std::exchange(connection.lastAnswer, answer) != answer) connection.heardAt = now;
        if (now - connection.heardAt > kSecondsOfSilence) silent.push_back(id);
        if (now < connection.nextPingAt) continue;
        connection.nextPingAt = now + kSecondsBetweenPings;
        enet_peer_ping(connection.peer);
    }
    // Done after the loop, because GiveUp erases from the map being walked.
    for (const int id : silent) GiveUp(id);
}

void UdpHost::BroadcastIfDue() {
    if (!broadcast_ || Time::Real() < broadcast_->dueAt) return;
    // Counted from now, not from the missed time: with an interval of 1 s, a broadcast due at 5.0
    // but sent at 5.3 is next due at 6.3, so delays never cause a burst.
    broadcast_->dueAt = Time::Real() + broadcast_->interval;
    const ENetBuffer buffer{broadcast_->datagram.data(), size_t(broadcast_->datagram.size())};
    // Looked up for each broadcast, so a network joined in the meantime is reached too.
    for (const quint32 network : beacon::Destinations()) {
        const ENetAddress destination = EnetAddressOf(network, broadcast_->port);
        enet_socket_send(host_->socket, &destination, &buffer, 1);
    }
}

}  // namespace orvane::lan
