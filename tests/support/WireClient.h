#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

/// The protocol of docs/protocol.md, spoken by hand and blocking: for testing the server, and for
/// putting things into it behind a game's back.
namespace orvane::test::wire {

using Json = nlohmann::json;

struct Response {
    /// 0 when there was no answer.
    int status = 0;
    std::string headers;
    std::string body;
};

Response Http(const std::string& url, const std::string& method, const std::string& target,
              const std::string& body = "", const std::string& headers = "");
Json Get(const std::string& url, const std::string& target);
/// `call` is what follows "/v1/".
Json Post(const std::string& url, const std::string& call, const Json& body = Json::object(),
          const std::string& token = "");

/// The request that opens the WebSocket.
std::string UpgradeRequest();
/// A client's frame; `head` is its first byte, by default that of a whole text message.
std::string Frame(std::string_view payload, uint8_t head = 0x81);

/// A WebSocket. It answers the server's ping frames only while it is reading.
class Socket {
public:
    explicit Socket(const std::string& url);
    Socket(const Socket&) = delete;
    ~Socket() { Close(); }

    /// Sends a request and waits for its answer. When the socket closes first, the answer's "error"
    /// is "closed".
    Json Call(const std::string& op, Json keys = Json::object());
    /// All the events that are due by now, and have not been taken yet.
    Json Events();
    /// Waits for the next event; null when the socket closes first.
    Json NextEvent();
    /// Reads on until the server closes the socket; false when it never does.
    bool WaitUntilClosed();

    bool SendBytes(std::string_view bytes);
    /// Reads once; false at the end of the stream.
    bool Receive();
    /// The next whole message among the bytes received so far.
    std::optional<std::string> TakeMessage();
    int Descriptor() const { return socket_; }
    void Close();

private:
    Json NextMessage();

    int socket_;
    std::string received_;
    Json events_ = Json::array();
    int lastId_ = 0;
};

}  // namespace orvane::test::wire
