#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/base/EventLoop.h"

struct redisReply;

namespace orvane::server {

/// One pipelined connection to Redis on the event loop. After any failure it is dead.
class RedisConnection {
public:
    using OnReply = std::function<void(const redisReply&)>;

    struct Events {
        /// A message on a channel that this connection subscribes to.
        std::function<void(std::string_view channel, std::string_view message)> message;
        /// The connection broke or Redis refused a command; no more replies come.
        std::function<void(const std::string& reason)> failed;
    };

    /// Starts to connect; commands may be sent at once.
    static std::shared_ptr<RedisConnection> Open(EventLoop& loop, const std::string& host,
                                                 const std::string& port, Events events);
    virtual ~RedisConnection() = default;

    virtual void Send(const std::vector<std::string_view>& command, OnReply onReply = nullptr) = 0;
    /// No callback is called after this.
    virtual void Close() = 0;
};

}  // namespace orvane::server
