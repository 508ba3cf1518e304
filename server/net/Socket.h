#pragma once

#include <string_view>

#include "server/broker/Broker.h"

namespace orvane::server {

/// The sending side of a WebSocket. Neither call ever calls back into the handler.
class Socket {
public:
    virtual void Send(Payload text) = 0;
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
};

}  // namespace orvane::server
