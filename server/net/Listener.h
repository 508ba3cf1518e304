#pragma once

#include "server/Options.h"
#include "server/base/Clock.h"
#include "server/base/EventLoop.h"
#include "server/base/Result.h"
#include "server/net/Http.h"
#include "server/net/Socket.h"

namespace orvane::server {

/// The port: HTTP and WebSockets, with or without TLS, and the limits on both. Beast stays behind
/// it.
class Listener {
public:
    struct Handlers {
        std::function<void(HttpRequest, Respond)> serve;
        std::function<std::unique_ptr<SocketHandler>(Socket&)> upgrade;
        /// For the Date header.
        std::function<Millis()> now;
    };

    static Result<std::unique_ptr<Listener>> Bind(EventLoop& loop, const Options& options);
    virtual ~Listener() = default;

    virtual const std::string& Url() const = 0;
    virtual void Accept(Handlers handlers) = 0;
    virtual void DropSockets() = 0;
    /// Closes the port and every connection; `drained` follows once their requests have finished.
    virtual void Close(std::function<void()> drained) = 0;
};

}  // namespace orvane::server
