#pragma once

#include <string_view>

#include "server/broker/Broker.h"

namespace orvane::server {

/// Who may have caused what is relayed to a client.
enum class Origin {
    /// Anybody at all, unasked, as with a private message: dropped first.
    Anybody,
    /// Those whom the client chose to hear: its channels, friends and documents.
    Followed,
};

/// The sending side of a WebSocket. No call ever calls back into the handler.
class Socket {
public:
    /// For what the client caused itself, such as answers. A client that lets these pile up
    /// unread is closed.
    virtual void Send(Payload text) = 0;
    /// For what others caused: dropped, with false, while the client has too much unsent, so that
    /// nobody else can get a client closed. Strangers run out of room before those followed do.
    virtual bool Relay(Payload text, Origin origin) = 0;
    virtual void Close() = 0;

protected:
    ~Socket() = default;
};

/// The receiving side of a WebSocket; it is destroyed when the socket has closed.
class SocketHandler {
public:
    virtual ~SocketHandler() = default;

    /// The next message comes only after `done` is called. The handler lives as long as `done`
    /// does, so whatever holds `done` may also hold a plain pointer to the handler.
    virtual void OnMessage(std::string_view text, std::function<void()> done) = 0;
    /// Once the socket has room again after a Relay was dropped.
    virtual void OnDrained() {}
};

}  // namespace orvane::server
