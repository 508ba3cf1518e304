#pragma once

#include <QUrl>

namespace orvane {

/// The device's way to the outside, which is the game's server.
class Network {
public:
    static void SetServer(const QUrl& url);
    /// The address of `path` ("/v1/config") on the server.
    static QString ServerAddress(const QString& path = {}) { return server_ + path; }
    /// False for a game that runs without one, as when another game holds its data folder.
    static bool HasServer() { return !server_.isEmpty(); }

    /// The device has a network while the server can be reached, and until a first attempt fails.
    static bool IsReachable() { return reachable_; }
    static void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    static inline QString server_;
    static inline bool reachable_ = false;
};

/// Whether it is an "http" or "https" address with a host.
bool IsWebAddress(const QUrl& url);

}  // namespace orvane
