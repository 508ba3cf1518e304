// The yardstick of the server's benchmark: the least that Beast needs to relay among rooms. A
// socket's first message names its room and is echoed; every later one goes to the whole room.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <iostream>
#include <unordered_map>

#include "bench/Usage.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using TcpSocket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

/// Lives as long as the program does.
class Peer {
public:
    explicit Peer(TcpSocket socket) : socket_(std::move(socket)) {
        // Nagle's algorithm would hold small messages back and add its delay to the measured
        // latencies.
        socket_.next_layer().set_option(tcp::no_delay(true));
        // The handlers hold `this`, so a Peer must stay at its address; `peers` in main, a deque
        // that grows only at its end, sees to that.
        socket_.async_accept([this](beast::error_code error) {
            if (!error) Read();
        });
    }

private:
    using Text = std::shared_ptr<const std::string>;

    // One read is pending at a time. The text is copied into a shared string, since the buffer is
    // reused while sends to the room may still be waiting.
    void Read() {
        socket_.async_read(received_, [this](beast::error_code error, size_t) {
            if (error) return;
            const Text text =
                std::make_shared<std::string>(beast::buffers_to_string(received_.data()));
            received_.clear();
            if (room_) {
                for (Peer* peer : *room_) peer->Send(text);
            } else {
                // The pointer stays valid as rooms are added, because an unordered_map does not
                // move its elements when it rehashes.
                room_ = &rooms_[*text];
                room_->push_back(this);
                Send(text);
            }
            Read();
        });
    }

    // The stream takes one write at a time, so a message that is alone in the queue starts the
    // writing, and later ones wait for Write's handler.
    void Send(const Text& text) {
        unsent_.push_back(text);
        if (unsent_.size() == 1) Write();
    }

    void Write() {
        // The front entry is removed only on completion, as it keeps alive the bytes being
        // written.
        socket_.async_write(asio::buffer(*unsent_.front()),
                            [this](beast::error_code error, size_t) {
                                unsent_.pop_front();
                                if (!error && !unsent_.empty()) Write();
                            });
    }

    static inline std::unordered_map<std::string, std::vector<Peer*>> rooms_;
    beast::websocket::stream<TcpSocket, false> socket_;
    beast::flat_buffer received_;
    std::deque<Text> unsent_;
    std::vector<Peer*>* room_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    orvane::bench::AnswerUsage(argc, argv, "",
                               "Relays among rooms with the least that Beast needs, on a free "
                               "loopback port, which it prints.");
    asio::io_context context(1);
    asio::basic_socket_acceptor<tcp, TcpSocket::executor_type> acceptor(
        context, {asio::ip::address_v4::loopback(), 0});
    std::deque<Peer> peers;
    // Refers to itself to accept the next connection, so it must outlive `context.run()`.
    std::function<void(beast::error_code, TcpSocket)> accepted = [&](auto error, TcpSocket socket) {
        if (!error) peers.emplace_back(std::move(socket));
        acceptor.async_accept(accepted);
    };
    acceptor.async_accept(accepted);
    // The acceptor is already listening here, and `std::endl` flushes the line that the benchmark
    // waits for.
    std::cout << "http://" << acceptor.local_endpoint() << std::endl;
    context.run();
}
