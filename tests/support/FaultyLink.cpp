/*
 * Sits between devices and the server and can delay chat, swallow one answer or break every
 * connection. A background thread relays the bytes and, once a connection has become a WebSocket,
 * handles it frame by frame. The test's calls change flags under the mutex, and those that must
 * see an effect wait until the thread reports that it has passed on or closed what was pending.
 */
#include "tests/support/FaultyLink.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace orvane::test {
namespace {

// One frame as it came off the wire, for forwarding unchanged, with its decoded message for
// deciding what to do with it.
struct WebSocketFrame {
    std::string bytes;
    /// An empty map unless the frame holds one.
    nlohmann::json message = nlohmann::json::object();
};

// Takes one whole frame off the front of the stream, or leaves the stream untouched when bytes are
// still to come, so it can be called again after each read.
std::optional<WebSocketFrame> TakeWebSocketFrame(std::string& stream) {
    if (stream.size() < 2) return std::nullopt;
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(stream[at]); };
    // The low seven bits are the length up to 125. The value 126 means that two bytes follow with
    // the real length, and 127 means eight, high byte first: 0x01 0x2c is 300.
    size_t size = byte(1) & 0x7f;
    const size_t sizeBytes = size == 126 ? 2 : (size == 127 ? 8 : 0);
    const size_t maskBytes = byte(1) & 0x80 ? 4 : 0, start = 2 + sizeBytes + maskBytes;
    if (stream.size() < start) return std::nullopt;
    if (sizeBytes > 0) size = 0;
    for (size_t i = 0; i < sizeBytes; ++i) size = size << 8 | byte(2 + i);
    if (stream.size() < start + size) return std::nullopt;

    std::string payload = stream.substr(start, size);
    // The mask is the four bytes right before the payload. Just this copy is unmasked, so the
    // bytes forwarded still match their header.
    for (size_t i = 0; maskBytes > 0 && i < size; ++i) payload[i] ^= stream[start - 4 + i % 4];
    WebSocketFrame frame{stream.substr(0, start + size)};
    stream.erase(0, start + size);
    // Parsing without exceptions lets pings, closes and other payloads that are not a JSON object
    // through with an empty message.
    if (auto message = nlohmann::json::parse(payload, nullptr, false); message.is_object()) {
        frame.message = std::move(message);
    }
    return frame;
}

// Imitates the server's reply as a final, unmasked text frame. The length fits its single byte
// because even the longest id gives 37 characters, well below 126.
std::string SuccessFrame(long id) {
    const std::string answer = nlohmann::json{{"id", id}, {"ok", true}}.dump();
    return std::string{'\x81', static_cast<char>(answer.size())} + answer;
}

}  // namespace

FaultyLink::FaultyLink(const std::string& serverUrl)
    : serverPort_(PortOf(serverUrl)), thread_([this] { Run(); }) {}

FaultyLink::~FaultyLink() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    for (Connection& connection : connections_) Close(connection);
}

// Sets which directions are held and sends on what a released direction had kept. Releasing the
// outgoing side also waits until the server has answered every message that was held, so the
// caller can rely on their having arrived.
void FaultyLink::Hold(bool outgoing, bool incoming) {
    std::unique_lock lock(mutex_);
    holdsOutgoing_ = outgoing;
    holdsIncoming_ = incoming;
    for (auto& [up, down, owed] : connections_) {
        if (!incoming) SendAll(up.from, std::exchange(down.kept, {}));
        if (!outgoing) SendAll(down.from, std::exchange(up.kept, {}));
    }
    const auto owesNothing = [](const Connection& connection) { return connection.owed.empty(); };
    if (!outgoing)
        passed_.wait(lock, [&] { return std::ranges::all_of(connections_, owesNothing); });
}

// Breaks all connections and returns when the thread has removed them. Messages still held are
// lost with them, and new connections are refused until Mend().
void FaultyLink::Cut() {
    std::unique_lock lock(mutex_);
    isCut_ = true;
    holdsOutgoing_ = holdsIncoming_ = false;
    for (const Connection& connection : connections_) ::shutdown(connection.up.from, SHUT_RDWR);
    passed_.wait(lock, [this] { return connections_.empty(); });
}

// Arms a single loss: the next request with this op and text still reaches the server, but its
// answer is dropped and the link stays cut until Mend(). An empty text matches any request of that
// op.
void FaultyLink::LoseAnswerTo(const std::string& op, const std::string& containing) {
    const std::lock_guard lock(mutex_);
    loseOp_ = op;
    loseContaining_ = containing;
}

void FaultyLink::Mend() {
    const std::lock_guard lock(mutex_);
    isCut_ = false;
}

void FaultyLink::Run() {
    // Only this thread adds and removes connections.
    while (true) {
        std::vector<pollfd> sockets = {{listener_, POLLIN}};
        for (const Connection& connection : connections_) {
            sockets.insert(sockets.end(),
                           {{connection.up.from, POLLIN}, {connection.down.from, POLLIN}});
        }
        // Polls without the mutex, as otherwise Hold() and Cut() would block until some traffic
        // came.
        if (::poll(sockets.data(), sockets.size(), -1) < 0) continue;
        if (sockets[0].revents & POLLHUP) return;

        const std::lock_guard lock(mutex_);
        // The poll entries follow the order of the list, two for each connection, so this pointer
        // must move on for each one visited.
        const pollfd* ready = sockets.data() + 1;
        connections_.remove_if([&](Connection& connection) {
            const bool lives = (!ready[0].revents || Pass(connection, true)) &&
                               (!ready[1].revents || Pass(connection, false));
            ready += 2;
            if (!lives) Close(connection);
            return !lives;
        });
        // Accepting comes last because a new connection has no poll entries in this round.
        if (sockets[0].revents) Accept();
        passed_.notify_all();
    }
}

void FaultyLink::Accept() {
    const int device = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (device < 0) return;
    const int server = isCut_ ? -1 : ConnectTo(serverPort_);
    if (server < 0) return void(::close(device));
    // Small frames are sent at once instead of waiting to be joined with later ones.
    for (const int on = 1; const int socket : {device, server}) {
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    connections_.push_back({.up = {.from = device}, .down = {.from = server}});
}

// Moves what has arrived in one direction and returns false when the connection has to be closed.
// Plain HTTP passes as it is; after the upgrade, each complete frame is forwarded, kept or
// dropped.
bool FaultyLink::Pass(Connection& connection, bool isUp) {
    Stream& stream = isUp ? connection.up : connection.down;
    const int to = (isUp ? connection.down : connection.up).from;
    if (!ReceiveSome(stream.from, stream.unread)) return false;
    if (!stream.hasUpgraded) {
        const size_t end = stream.unread.find("\r\n\r\n");
        stream.hasUpgraded = stream.unread.starts_with(isUp ? "GET /v1/socket" : "HTTP/1.1 101");
        // Bytes after the blank line of the upgrade headers already belong to frames, so they stay
        // in the buffer.
        const size_t plain = stream.hasUpgraded ? end + 4 : stream.unread.size();
        if (!SendAll(to, stream.unread.substr(0, plain))) return false;
        stream.unread.erase(0, plain);
    }
    while (const auto frame = TakeWebSocketFrame(stream.unread)) {
        const std::string name = frame->message.value(isUp ? "op" : "event", "");
        const long id = frame->message.value("id", 0L);
        if (isUp && !loseOp_.empty() && name == loseOp_ &&
            frame->message.dump().find(loseContaining_) != std::string::npos) {
            losing_ = id;
            loseOp_.clear();
        }
        // Zero means that no answer is awaited, which keeps events without an id, read as 0, from
        // matching.
        if (!isUp && losing_ != 0 && id == losing_) {
            losing_ = 0;
            isCut_ = true;
            for (const Connection& other : connections_) ::shutdown(other.up.from, SHUT_RDWR);
            return false;
        }
        if (isUp && holdsOutgoing_ && (name == "chat.publish" || name == "chat.private")) {
            stream.kept += frame->bytes;
            // The device is told of success right away, so the server's own answer, which comes
            // after the release, must be swallowed. The id is noted here for that.
            connection.owed.insert(id);
            SendAll(stream.from, SuccessFrame(id));
        } else if (!isUp && holdsIncoming_ && name.starts_with("chat.")) {
            stream.kept += frame->bytes;
        } else if ((isUp || connection.owed.erase(id) == 0) && !SendAll(to, frame->bytes)) {
            return false;
        }
    }
    return true;
}

void FaultyLink::Close(Connection& connection) {
    ::close(connection.up.from);
    ::close(connection.down.from);
}

// Each link's thread holds a pointer to its link, so the links must not move; a deque leaves them
// in place as it grows at the end.
std::vector<std::string> LinkEach(std::deque<FaultyLink>& links, const std::string& serverUrl,
                                  int people) {
    std::vector<std::string> urls;
    for (int person = 0; person < people; ++person) {
        urls.push_back(links.emplace_back(serverUrl).Url());
    }
    return urls;
}

}  // namespace orvane::test
