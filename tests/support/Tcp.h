#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace orvane::test {

/// A loopback port that stays ours while the program that listens on it comes and goes.
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;

    int Number() const { return number_; }
    /// "127.0.0.1:PORT"
    std::string Address() const { return "127.0.0.1:" + std::to_string(number_); }
    /// Makes the test itself the listener, and returns the socket, which stays this object's.
    int Listen();

private:
    int socket_;
    int number_;
};

/// A blocking socket to a loopback port, or -1.
int ConnectTo(int port);
/// The port of a URL without a path.
int PortOf(const std::string& url);
bool SendAll(int socket, std::string_view bytes);
/// Appends what arrives next; false when the peer has closed or stays silent for a minute.
bool ReceiveSome(int socket, std::string& bytes);

/// Polls for something that another process does in its own time. False after a minute.
bool Eventually(const std::function<bool()>& condition);

}  // namespace orvane::test
