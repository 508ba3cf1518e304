/*
 * Offers blocking TCP helpers for the loopback interface, with one time limit for receiving and
 * for polling. ReservedPort holds a port by keeping a bound socket open; ConnectTo hands out a
 * socket that the caller has to close, and SendAll and ReceiveSome move bytes over it.
 */
#include "tests/support/Tcp.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace orvane::test {
namespace {

constexpr std::chrono::milliseconds kNetworkPatience = std::chrono::minutes(1);

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket(int level, int option) {
    // Close-on-exec keeps the socket out of the programs that a test starts.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
    return socket;
}

}  // namespace

// The kernel gives nobody else a port that is bound, but lets a program that asks for it by number
// bind it too, as long as this socket does not listen.
ReservedPort::ReservedPort() : socket_(OpenSocket(SOL_SOCKET, SO_REUSEADDR)) {
    // Port 0 lets the kernel choose, and getsockname then writes its choice into `address`.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("there is no free port");
    }
    number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() { ::close(socket_); }

int ReservedPort::Listen() {
    const int on = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::listen(socket_, SOMAXCONN);
    return socket_;
}

int ConnectTo(int port) {
    const int socket = OpenSocket(IPPROTO_TCP, TCP_NODELAY);
    const sockaddr_in address = Loopback(port);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    ::close(socket);
    return -1;
}

// The last colon counts, since the scheme brings one of its own.
int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // test. One call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool ReceiveSome(int socket, std::string& bytes) {
    pollfd readable{.fd = socket, .events = POLLIN};
    // poll ignores a negative descriptor and would sit out the whole minute, so the -1 of a failed
    // ConnectTo is caught first.
    if (socket < 0 || ::poll(&readable, 1, kNetworkPatience.count()) <= 0) return false;
    char buffer[65536];
    const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    // The condition is tried before the deadline is looked at, so it runs at least once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace orvane::test
