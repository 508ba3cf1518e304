#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <optional>

#include "server/net/WebSocketConnection.h"

namespace orvane::server {

namespace http = beast::http;

/// Answers requests one after another, until the client leaves or asks for the WebSocket.
class HttpConnection final : public Connection,
                             public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Port& port, Stream stream)
        : Connection(port), stream_(std::move(stream)), deadline_(port.loop.Context()) {}

    void Start() {
        RestartDeadline();
        stream_.Handshake([self = shared_from_this()](error_code error) {
            if (!error) self->Read();
        });
    }

    void Close() override { stream_.Close(); }

private:
    static constexpr size_t kMostBodyBytes = 64 << 10;
    static constexpr std::chrono::seconds kPatience{30};

    void RestartDeadline() {
        deadline_.expires_after(kPatience);
        deadline_.async_wait([weak = weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->Close();
        });
    }

    void Read() {
        parser_.emplace().body_limit(kMostBodyBytes);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](error_code error, size_t) { self->OnRequest(error); });
    }

    void OnRequest(error_code error) {
        if (error == http::error::body_limit) {
            return Write(
                {413, "application/json", R"({"error":"too_large","message":"over 64 KiB"})"},
                false);
        }
        if (error || port_.drained) return;
        auto& request = parser_->get();
        if (beast::websocket::is_upgrade(request) && request.target() == "/v1/socket") {
            return std::make_shared<WebSocketConnection>(port_, std::move(stream_))
                ->Accept(request);
        }
        RestartDeadline();
        port_.handlers.serve(Convert(request), [self = shared_from_this()](HttpResponse response) {
            self->Write(std::move(response), self->parser_->keep_alive());
        });
    }

    HttpRequest Convert(http::request<http::string_body>& request) {
        constexpr std::string_view kBearer = "Bearer ";
        const std::string target(request.target());
        const std::string authorization(request[http::field::authorization]);
        const size_t mark = target.find('?');
        return {
            .method =
                request.method() == http::verb::head ? "GET" : std::string(request.method_string()),
            .path = target.substr(0, mark),
            .query = mark == target.npos ? "" : target.substr(mark + 1),
            .body = std::move(request.body()),
            .token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "",
            .address = ClientAddress(request),
        };
    }

    std::string ClientAddress(const http::fields& headers) {
        const auto [first, last] = headers.equal_range("X-Forwarded-For");
        if (port_.options.behindProxy && first != last) {
            // Only the last entry is our own proxy's word; the client may have made up the rest.
            const std::string forwarded(std::prev(last)->value());
            return forwarded.substr(forwarded.find_last_of(", ") + 1);
        }
        error_code ignored;
        return stream_.next_layer().remote_endpoint(ignored).address().to_string();
    }

    void Write(HttpResponse answer, bool keepAlive) {
        response_ = {};
        response_.result(answer.status);
        response_.set(http::field::date, HttpDate(port_.handlers.now()));
        response_.set(http::field::content_type, answer.contentType);
        response_.set(http::field::cache_control, "no-store");
        response_.keep_alive(keepAlive);
        response_.content_length(answer.body.size());
        if (parser_->get().method() != http::verb::head) response_.body() = std::move(answer.body);
        http::async_write(stream_, response_,
                          [self = shared_from_this(), keepAlive](error_code error, size_t) {
                              if (!error && keepAlive) self->Read();
                          });
    }

    Stream stream_;
    asio::steady_timer deadline_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

}  // namespace orvane::server
