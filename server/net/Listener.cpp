// The one file that compiles Beast, which is why the connection classes are all header.
#include "server/net/Listener.h"

#include <charconv>

#include "server/base/Log.h"
#include "server/net/HttpConnection.h"

namespace orvane::server {
namespace {

using asio::ip::tcp;

class BeastListener final : public Listener {
public:
    BeastListener(EventLoop& loop, const Options& options)
        : port_{loop, options}, acceptor_(loop.Context().get_executor()) {}

    Status LoadCertificate() {
        const Options& options = port_.options;
        if (options.tlsCertificate.empty()) return Ok{};
        tls_.emplace(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
        error_code error;
        tls_->use_certificate_chain_file(options.tlsCertificate, error);
        if (error)
            return BadRequest("cannot load the certificate " + options.tlsCertificate.string());
        const auto& key = options.tlsKey.empty() ? options.tlsCertificate : options.tlsKey;
        tls_->use_private_key_file(key, asio::ssl::context::pem, error);
        if (error) return BadRequest("cannot load the certificate's key from " + key.string());
        return Ok{};
    }

    Status Open() {
        const std::string& listen = port_.options.listen;
        const size_t colon = listen.rfind(':');
        const char* end = listen.data() + listen.size();
        uint16_t number = 0;
        const auto parsed = std::from_chars(listen.data() + (colon + 1), end, number);
        if (colon == listen.npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
            return BadRequest("--listen must be HOST:PORT, not " + listen);
        }
        const std::string host = listen.substr(0, colon);
        const bool bracketed = host.starts_with('[') && host.ends_with(']');

        error_code error;
        const auto found =
            tcp::resolver(port_.loop.Context())
                .resolve(bracketed ? host.substr(1, host.size() - 2) : host, std::to_string(number),
                         tcp::resolver::numeric_service, error);
        if (!error) acceptor_.open(found->endpoint().protocol(), error);
        if (!error) fcntl(acceptor_.native_handle(), F_SETFD, FD_CLOEXEC);
        if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor_.bind(found->endpoint(), error);
        if (!error) acceptor_.listen(tcp::acceptor::max_listen_connections, error);
        if (error) return Unavailable("cannot listen on " + listen + ": " + error.message());
        url_ = (tls_ ? "https://" : "http://") + host + ':' +
               std::to_string(acceptor_.local_endpoint().port());
        return Ok{};
    }

    const std::string& Url() const override { return url_; }

    void Accept(Handlers handlers) override {
        port_.handlers = std::move(handlers);
        AcceptNext();
    }

    void DropSockets() override {
        for (Connection* connection : port_.connections) {
            if (dynamic_cast<Socket*>(connection)) connection->Close();
        }
    }

    void Close(std::function<void()> drained) override {
        error_code ignored;
        acceptor_.close(ignored);
        port_.drained = std::move(drained);
        if (port_.connections.empty()) return port_.drained();
        for (Connection* connection : port_.connections) connection->Close();
    }

private:
    void AcceptNext() {
        acceptor_.async_accept([this](error_code error, TcpSocket socket) {
            if (port_.drained) return;
            if (error) {
                // Most likely out of descriptors: trying again at once would only spin.
                LogError("cannot accept a connection: " + error.message());
                return port_.loop.After(std::chrono::milliseconds(250), [this] { AcceptNext(); });
            }
            socket.set_option(tcp::no_delay(true), error);
            Stream stream(std::move(socket), tls_ ? &*tls_ : nullptr);
            std::make_shared<HttpConnection>(port_, std::move(stream))->Start();
            AcceptNext();
        });
    }

    Port port_;
    asio::basic_socket_acceptor<tcp, TcpSocket::executor_type> acceptor_;
    std::optional<asio::ssl::context> tls_;
    std::string url_;
};

}  // namespace

Result<std::unique_ptr<Listener>> Listener::Bind(EventLoop& loop, const Options& options) {
    auto listener = std::make_unique<BeastListener>(loop, options);
    if (const Status loaded = listener->LoadCertificate(); !loaded) return loaded.error();
    if (const Status opened = listener->Open(); !opened) return opened.error();
    return std::unique_ptr<Listener>(std::move(listener));
}

}  // namespace orvane::server
