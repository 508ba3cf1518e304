#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <list>

#include "server/base/RateLimiter.h"
#include "server/net/Connection.h"
#include "server/net/Stream.h"

namespace orvane::server {

/// Feeds a handler one message at a time. A client that sends too fast is simply read more slowly,
/// so it loses nothing and holds no memory of ours. One that reads too slowly misses what others
/// send it, and is dropped only when its own answers pile up: it is read only after each answer
/// has been queued, so only a client that sends on while it reads nothing can get there.
class WebSocketConnection final : public Connection,
                                  public Socket,
                                  public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(Port& port, Stream stream) : Connection(port), socket_(std::move(stream)) {}

    ~WebSocketConnection() override {
        closed_ = true;
        handler_.reset();
    }

    void Accept(const beast::http::request<beast::http::string_body>& request) {
        using beast::websocket::stream_base;
        const std::chrono::seconds idle(port_.options.idleTimeout);
        socket_.set_option(stream_base::timeout{
            .handshake_timeout = std::chrono::seconds(10),
            .idle_timeout = idle.count() > 0 ? idle : stream_base::none(),
            .keep_alive_pings = true,
        });
        socket_.read_message_max(kMostMessageBytes);
        socket_.auto_fragment(false);
        socket_.async_accept(request, [this, self = shared_from_this()](error_code error) {
            if (error) return;
            handler_ = port_.handlers.upgrade(*this);
            Read();
        });
    }

    void Send(Payload text) override {
        if (closed_) return;
        unsentBytes_ += text->size();
        if (unsentBytes_ > kMostUnsentBytes) return Close();
        unsent_.push_back(std::move(text));
        if (unsent_.size() == 1) Write();
    }

    bool Relay(Payload text, Origin origin) override {
        const size_t most = origin == Origin::Anybody ? kMostRelayedBytes / 2 : kMostRelayedBytes;
        if (unsentBytes_ + text->size() > most) {
            dropped_ = true;
            return false;
        }
        Send(std::move(text));
        return true;
    }

    void Close() override {
        closed_ = true;
        socket_.next_layer().Close();
    }

private:
    static constexpr size_t kMostMessageBytes = 256 << 10;
    static constexpr size_t kMostUnsentBytes = 4 << 20;
    /// Well below the limit above, which leaves the client's own answers room to spare.
    static constexpr size_t kMostRelayedBytes = 1 << 20;
    static constexpr size_t kKeptBufferBytes = 4 << 10;

    void Read() {
        if (closed_) return;
        received_.clear();
        if (received_.capacity() > kKeptBufferBytes) received_.shrink_to_fit();
        socket_.async_read(received_, [this, self = shared_from_this()](error_code error,
                                                                        size_t size) {
            if (error || closed_ || !socket_.got_text()) return Close();
            const double rate = port_.options.rateLimit;
            const auto pause = budget_.Take({rate, 5 * rate}, 1 + size / 1024.0);
            const std::string_view text(static_cast<const char*>(received_.data().data()), size);
            handler_->OnMessage(text, [self, pause] { self->ReadAfter(pause); });
        });
    }

    void ReadAfter(std::chrono::nanoseconds pause) {
        if (pause.count() == 0) return Read();
        port_.loop.After(pause, [self = shared_from_this()] { self->Read(); });
    }

    void Write() {
        socket_.async_write(asio::buffer(*unsent_.front()),
                            [this, self = shared_from_this()](error_code error, size_t) {
                                if (error) return Close();
                                unsentBytes_ -= unsent_.front()->size();
                                unsent_.pop_front();
                                if (!unsent_.empty()) Write();
                                // Half empty, so that catching up does not fill it again at once.
                                if (dropped_ && unsentBytes_ <= kMostRelayedBytes / 2) {
                                    dropped_ = false;
                                    handler_->OnDrained();
                                }
                            });
    }

    beast::websocket::stream<Stream, false> socket_;
    beast::flat_buffer received_;
    /// Mostly empty, and an empty deque would cost every socket over half a kilobyte.
    std::list<Payload> unsent_;
    size_t unsentBytes_ = 0;
    Bucket budget_;
    bool closed_ = false;
    /// Since the socket last had room.
    bool dropped_ = false;
    std::unique_ptr<SocketHandler> handler_;
};

}  // namespace orvane::server
