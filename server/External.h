#pragma once

#include <memory>
#include <string>

#include "server/Options.h"
#include "server/base/Result.h"

namespace orvane::server {

class Broker;
class EventLoop;
class Store;

/// What a node needs to share its players with other nodes, and to hand mail to a relay. It lives
/// in a library of its own (server/external), because libpq, hiredis and curl bring eighteen
/// libraries that every start of the game would load, and the game's own server never uses them.
struct External {
    Result<std::unique_ptr<Store>> (*openStore)(const std::string& url) = nullptr;
    Result<std::unique_ptr<Broker>> (*openBroker)(EventLoop& loop,
                                                  const std::string& url) = nullptr;
    void (*relayMail)(const Options& options, const std::string& to,
                      const std::string& message) = nullptr;

    /// Empty until InstallExternal().
    static External installed;
};

/// Makes the options' database, broker and SMTP relay usable. Defined by orvane_server_external.
void InstallExternal();

}  // namespace orvane::server
