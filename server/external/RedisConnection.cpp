#include "server/external/RedisConnection.h"

#include <hiredis/hiredis.h>

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <deque>

namespace orvane::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

std::string_view TextOf(const redisReply& reply) { return {reply.str, reply.len}; }

/// Asio moves the bytes; hiredis writes the commands and reads the replies.
class AsioRedisConnection final : public RedisConnection,
                                  public std::enable_shared_from_this<AsioRedisConnection> {
public:
    AsioRedisConnection(asio::io_context& context, Events events)
        : resolver_(context), socket_(context), events_(std::move(events)) {}

    void Connect(const std::string& host, const std::string& port) {
        resolver_.async_resolve(host, port, Then([this](const auto& endpoints) {
                                    asio::async_connect(
                                        socket_, endpoints, Then([this](const auto&) {
                                            error_code ignored;
                                            socket_.set_option(tcp::no_delay(true), ignored);
                                            Read();
                                            Write();
                                        }));
                                }));
    }

    void Send(const std::vector<std::string_view>& command, OnReply onReply) override {
        std::vector<const char*> words;
        std::vector<size_t> lengths;
        for (const std::string_view word : command) {
            words.push_back(word.data());
            lengths.push_back(word.size());
        }
        char* text = nullptr;
        const int size =
            redisFormatCommandArgv(&text, int(words.size()), words.data(), lengths.data());
        unsent_.append(text, size);
        redisFreeCommand(text);
        waiting_.push_back(std::move(onReply));
        if (!writing_) Write();
    }

    void Close() override {
        closed_ = true;
        error_code ignored;
        resolver_.cancel();
        socket_.close(ignored);
    }

private:
    /// A completion handler that goes on with `next` only when all is well.
    template <class Next>
    struct Step {
        void operator()(error_code error, const auto& result) {
            if (error) self->Fail(error.message());
            if (!self->closed_) next(result);
        }
        std::shared_ptr<AsioRedisConnection> self;
        Next next;
    };

    template <class Next>
    Step<Next> Then(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    void Write() {
        sending_.clear();
        sending_.swap(unsent_);
        writing_ = !sending_.empty();
        if (writing_)
            asio::async_write(socket_, asio::buffer(sending_), Then([this](size_t) { Write(); }));
    }

    void Read() {
        socket_.async_read_some(asio::buffer(received_), Then([this](size_t size) {
                                    redisReaderFeed(reader_.get(), received_.data(), size);
                                    while (!closed_) {
                                        void* reply = nullptr;
                                        if (redisReaderGetReply(reader_.get(), &reply) != REDIS_OK)
                                            return Fail(reader_->errstr);
                                        if (!reply) return Read();
                                        Dispatch(*static_cast<redisReply*>(reply));
                                        freeReplyObject(reply);
                                    }
                                }));
    }

    void Dispatch(const redisReply& reply) {
        if (reply.type == REDIS_REPLY_ERROR) return Fail(std::string(TextOf(reply)));
        if (reply.type == REDIS_REPLY_ARRAY && reply.elements == 3 &&
            TextOf(*reply.element[0]) == "message") {
            return events_.message(TextOf(*reply.element[1]), TextOf(*reply.element[2]));
        }
        if (waiting_.empty()) return Fail("a reply to no command");
        const OnReply onReply = std::move(waiting_.front());
        waiting_.pop_front();
        if (onReply) onReply(reply);
    }

    void Fail(const std::string& reason) {
        if (closed_) return;
        Close();
        events_.failed(reason);
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    Events events_;
    std::unique_ptr<redisReader, decltype(&redisReaderFree)> reader_{redisReaderCreate(),
                                                                     redisReaderFree};
    std::array<char, 16 * 1024> received_;
    std::string unsent_;
    std::string sending_;
    std::deque<OnReply> waiting_;
    /// True from the start, so that commands wait for the connection.
    bool writing_ = true;
    bool closed_ = false;
};

}  // namespace

std::shared_ptr<RedisConnection> RedisConnection::Open(EventLoop& loop, const std::string& host,
                                                       const std::string& port, Events events) {
    auto connection = std::make_shared<AsioRedisConnection>(loop.Context(), std::move(events));
    connection->Connect(host, port);
    return connection;
}

}  // namespace orvane::server
