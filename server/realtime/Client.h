#pragma once

#include <optional>

#include "server/Services.h"
#include "server/net/Socket.h"
#include "server/realtime/ChatSession.h"
#include "server/realtime/DocumentSession.h"

namespace orvane::server {

/// One WebSocket's side of the protocol: who it is signed in as, and which session takes a request.
class Client final : public SocketHandler {
public:
    Client(Services& services, Socket& socket) : services_(services), socket_(socket) {}

    void OnMessage(std::string_view text, std::function<void()> done) override;
    void OnDrained() override { documents_.CatchUp(); }

private:
    void Dispatch(Fields& request, Reply reply);
    void Authenticate(Fields& request, Reply reply);
    void VerifySession(const std::string& token, Reply reply);
    void OnSessionsEnded(const std::string& endedHash);
    void RegisterForPush(Fields& request, Reply reply);

    Services& services_;
    Socket& socket_;

    /// Empty while signed out.
    std::string accountId_;
    /// Of the token that is in force or being verified; cleared when that session ends.
    std::string sessionHash_;
    std::optional<Subscription> sessionEnds_;

    std::optional<Subscription> ownPushes_;
    std::optional<Subscription> commonPushes_;
    DocumentSession documents_{services_, socket_, accountId_};
    ChatSession chat_{services_, socket_};
};

}  // namespace orvane::server
