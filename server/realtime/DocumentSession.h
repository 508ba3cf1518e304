#pragma once

#include <map>

#include "server/Services.h"
#include "server/net/Socket.h"

namespace orvane::server {

/// The "doc." requests of one socket, and its listeners.
class DocumentSession {
public:
    /// `accountId` is the socket's own, and changes with it.
    DocumentSession(Services& services, Socket& socket, const std::string& accountId)
        : services_(services), socket_(socket), accountId_(accountId) {}

    void Handle(const std::string& op, Fields& request, Reply reply);
    void DropForbiddenListeners();
    /// Sends each listener the newest change that the socket had no room for.
    void CatchUp();

private:
    struct DocumentListener {
        std::optional<Subscription> changes;
        int64_t sentVersion = -1;
        /// The newest change that the socket had no room for.
        Payload missed;
    };

    void Get(const std::string& path, Reply reply);
    void Apply(const Fields& request, Reply reply);
    void Listen(const std::string& path, Reply reply);
    /// Others' changes wait while the socket is full; what the client `asked` for does not.
    void Forward(const std::string& path, const Payload& event, bool asked = false);
    Status MayRead(const std::string& path) const;

    Services& services_;
    Socket& socket_;
    const std::string& accountId_;
    std::map<std::string, DocumentListener> listeners_;
};

}  // namespace orvane::server
