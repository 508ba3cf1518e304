/*
 * Speaks HTTP and WebSocket over plain blocking sockets. Http opens a connection for a single
 * exchange, while Socket keeps one open and gathers its bytes in `received_`, from which
 * TakeMessage cuts whole frames. NextMessage alternates between cutting and reading, and the calls
 * that wait for answers, events or the end are built on it. Events that arrive while Call waits
 * for its answer are queued in `events_`.
 */
#include "tests/support/WireClient.h"

#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "tests/support/Tcp.h"

namespace orvane::test::wire {
namespace {

constexpr char kEndOfHeaders[] = "\r\n\r\n";
constexpr uint8_t kTextFrame = 0x81, kPingFrame = 0x89, kPongFrame = 0x8a;

}  // namespace

Response Http(const std::string& url, const std::string& method, const std::string& target,
              const std::string& body, const std::string& headers) {
    const int socket = ConnectTo(PortOf(url));
    // `Connection: close` makes the end of the stream the end of the answer, up to which the loop
    // below reads. Each line in `headers` has to bring its own line break.
    SendAll(socket, method + ' ' + target + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n" +
                        headers + "Content-Length: " + std::to_string(body.size()) + kEndOfHeaders +
                        body);
    std::string bytes;
    while (ReceiveSome(socket, bytes)) continue;
    ::close(socket);
    const size_t end = bytes.find(kEndOfHeaders);
    if (end == bytes.npos) return {};
    // The four characters from the first space on, such as " 200", hold the status.
    return {std::stoi(bytes.substr(bytes.find(' '), 4)), bytes.substr(0, end),
            bytes.substr(end + 4)};
}

Json Get(const std::string& url, const std::string& target) {
    return Json::parse(Http(url, "GET", target).body);
}

Json Post(const std::string& url, const std::string& call, const Json& body,
          const std::string& token) {
    const std::string headers = token.empty() ? "" : "Authorization: Bearer " + token + "\r\n";
    return Json::parse(Http(url, "POST", "/v1/" + call, body.dump(), headers).body);
}

std::string UpgradeRequest() {
    return "GET /v1/socket HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

std::string Frame(std::string_view payload, uint8_t head) {
    const size_t size = payload.size();
    // A payload of 5 bytes gives a second byte of 0x85; one of 300 gives 0xfe, then 0x01 0x2c. The
    // 0x80 is the mask bit, which a client has to set.
    const int sizeBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string frame = {char(head), char(0x80 | (sizeBytes == 0   ? size
                                                  : sizeBytes == 2 ? 126
                                                                   : 127))};
    for (int byte = sizeBytes - 1; byte >= 0; --byte) frame += char(size >> 8 * byte);
    // A mask of zeros leaves the payload as it is.
    return frame.append(4, '\0').append(payload);
}

Socket::Socket(const std::string& url) : socket_(ConnectTo(PortOf(url))) {
    SendBytes(UpgradeRequest());
    while (received_.find(kEndOfHeaders) == received_.npos) {
        if (!Receive()) throw std::runtime_error("no WebSocket at " + url);
    }
    // Only the headers go, as the same read may have brought the first frames.
    received_.erase(0, received_.find(kEndOfHeaders) + 4);
}

Json Socket::Call(const std::string& op, Json keys) {
    keys.update({{"id", ++lastId_}, {"op", op}});
    SendBytes(Frame(keys.dump()));
    for (Json message; !(message = NextMessage()).is_null();) {
        if (message.contains("event")) events_.push_back(message);
        if (message["id"] == lastId_) return message;
    }
    return {{"ok", false}, {"error", "closed"}};
}

Json Socket::Events() {
    // The answer follows whatever the server sent before it, so by then Call has queued those
    // events.
    if (Call("ping")["ok"] != true) throw std::runtime_error("the socket has closed");
    return std::exchange(events_, Json::array());
}

Json Socket::NextEvent() {
    if (events_.empty()) return NextMessage();
    const Json event = events_.front();
    events_.erase(0);
    return event;
}

bool Socket::WaitUntilClosed() {
    while (!NextMessage().is_null()) continue;
    char byte;
    // NextMessage also gives null after a minute of silence. A read that does not wait tells the
    // cases apart: 0 is the end, EAGAIN a silent but open connection, any other error a broken
    // one.
    return ::recv(socket_, &byte, 1, MSG_DONTWAIT) == 0 || errno != EAGAIN;
}

bool Socket::SendBytes(std::string_view bytes) { return SendAll(socket_, bytes); }

bool Socket::Receive() { return ReceiveSome(socket_, received_); }

std::optional<std::string> Socket::TakeMessage() {
    while (received_.size() >= 2) {
        const uint8_t head = received_[0], shortSize = received_[1];
        const size_t start = shortSize < 126 ? 2 : shortSize == 126 ? 4 : 10;
        if (received_.size() < start) break;
        size_t size = start == 2 ? shortSize : 0;
        // The length is big-endian: after a 126, the bytes 0x01 0x2c make 300. A frame that is not
        // complete yet stays in the buffer.
        for (size_t i = 2; i < start; ++i) size = size << 8 | uint8_t(received_[i]);
        if (received_.size() < start + size) break;
        std::string payload = received_.substr(start, size);
        received_.erase(0, start + size);
        if (head == kTextFrame) return payload;
        if (head == kPingFrame) SendBytes(Frame(payload, kPongFrame));
    }
    return std::nullopt;
}

// With -1 stored, a second Close from the destructor cannot hit a descriptor that has been reused
// since.
void Socket::Close() { ::close(std::exchange(socket_, -1)); }

Json Socket::NextMessage() {
    do {
        // One read can bring several messages, so the buffer is tried before a read that may
        // block.
        if (const auto text = TakeMessage()) return Json::parse(*text);
    } while (Receive());
    return nullptr;
}

}  // namespace orvane::test::wire
