#pragma once

#include <unordered_set>

#include "server/net/Listener.h"

namespace orvane::server {

class Connection;

/// What the connections of one listener share.
struct Port {
    EventLoop& loop;
    const Options options;
    Listener::Handlers handlers;
    std::unordered_set<Connection*> connections;
    /// Set while the port is closing.
    std::function<void()> drained;
};

/// A client's connection. It is kept alive by its pending operations alone.
class Connection {
public:
    explicit Connection(Port& port) : port_(port) { port_.connections.insert(this); }
    Connection(const Connection&) = delete;

    virtual ~Connection() {
        port_.connections.erase(this);
        if (port_.connections.empty() && port_.drained) port_.drained();
    }

    virtual void Close() = 0;

protected:
    Port& port_;
};

}  // namespace orvane::server
