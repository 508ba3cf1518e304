/*
 * Relays bytes between clients and backends on one background thread, which polls the listener and
 * both ends of every connection. The destructor stops that thread by shutting down the listener,
 * then joins it.
 */
#include "tests/support/Balancer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace orvane::test {

// The thread is the last member declared, so the listener is open before Run() uses it.
Balancer::Balancer(std::vector<int> backends)
    : backends_(std::move(backends)), thread_([this] { Run(); }) {}

Balancer::~Balancer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
}

void Balancer::Run() {
    // After the listener come pairs: a client at an odd index, and then its backend.
    std::vector<pollfd> sockets = {{listener_, POLLIN}};
    while (::poll(sockets.data(), sockets.size(), -1) < 0 || !(sockets[0].revents & POLLHUP)) {
        for (size_t i = 1; i < sockets.size(); ++i) {
            int& from = sockets[i].fd;
            int& to = sockets[i % 2 ? i + 1 : i - 1].fd;
            std::string bytes;
            if (!sockets[i].revents || (ReceiveSome(from, bytes) && SendAll(to, bytes))) continue;
            ::close(std::exchange(from, -1));
            ::close(std::exchange(to, -1));
        }
        // Both ends of a broken pair were set to -1, so they leave together and clients stay at
        // odd indices.
        std::erase_if(sockets, [](const pollfd& socket) { return socket.fd < 0; });

        if (!sockets[0].revents) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        int backend = -1;
        // Backends are tried in the given order for every new client, so a preferred one is used
        // again once it accepts connections.
        for (size_t i = 0; i < backends_.size() && backend < 0; ++i)
            backend = ConnectTo(backends_[i]);
        if (backend < 0) {
            ::close(client);
        } else {
            sockets.insert(sockets.end(), {{client, POLLIN}, {backend, POLLIN}});
        }
    }
    for (size_t i = 1; i < sockets.size(); ++i) ::close(sockets[i].fd);
}

}  // namespace orvane::test
