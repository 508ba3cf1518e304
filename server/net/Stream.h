/*
 * Carries a connection's bytes over TCP, through TLS when a context was given. The constructor
 * settles which of the two it is, and the reads, writes and closing that follow go to the layer in
 * use. With TLS, Handshake has to finish before data is read or written.
 */
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/role.hpp>
#include <memory>

namespace orvane::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

/// A TCP stream with or without TLS. Being one type, it has Beast compiled once rather than twice.
/// The names in lower case are those that Asio and Beast look for.
class Stream {
public:
    using executor_type = TcpSocket::executor_type;

    Stream(TcpSocket socket, asio::ssl::context* tls) : plain_(std::move(socket)) {
        // Moves the socket on into the TLS stream, so plain_ is an empty shell from here on and
        // next_layer() must be used to reach the socket.
        if (tls) secure_ = std::make_unique<asio::ssl::stream<TcpSocket>>(std::move(plain_), *tls);
    }

    TcpSocket& next_layer() { return secure_ ? secure_->next_layer() : plain_; }
    executor_type get_executor() { return next_layer().get_executor(); }

    template <class Handler>
    void Handshake(Handler handler) {
        // Without TLS the handler runs inside this call, before Handshake returns.
        if (!secure_) return handler(error_code());
        secure_->async_handshake(asio::ssl::stream_base::server, std::move(handler));
    }

    void Close() {
        error_code ignored;
        next_layer().close(ignored);
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (secure_) return secure_->async_read_some(buffers, std::forward<Handler>(handler));
        plain_.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (secure_) return secure_->async_write_some(buffers, std::forward<Handler>(handler));
        plain_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Beast calls this to end a WebSocket. The handler is posted rather than called, so it does
    // not run inside the function that started the teardown.
    template <class Handler>
    friend void async_teardown(beast::role_type, Stream& stream, Handler&& handler) {
        stream.Close();
        asio::post(stream.get_executor(),
                   beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
    }

private:
    TcpSocket plain_;
    std::unique_ptr<asio::ssl::stream<TcpSocket>> secure_;
};

}  // namespace orvane::server
