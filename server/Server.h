#pragma once

#include <memory>
#include <string>

#include "server/Options.h"

namespace orvane::server {

/// A running server, on threads of its own. Destroying it finishes the requests under way and stops
/// it. It logs to standard error only.
class Server {
public:
    /// Returns the server once it accepts connections, or nothing and the reason in `error`.
    static std::unique_ptr<Server> Start(const Options& options, std::string& error);
    ~Server();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Url() const;

private:
    struct Running;
    explicit Server(std::unique_ptr<Running> running);

    std::unique_ptr<Running> running_;
};

}  // namespace orvane::server
