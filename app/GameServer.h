#pragma once

#include <QUrl>
#include <memory>

#include "app/GameOptions.h"

namespace orvane {
namespace server {
class Server;
}

/// The server that the game plays on: the one that the options name, or else a private one that
/// runs inside the game with its data in the game's data folder.
class GameServer {
public:
    explicit GameServer(const GameOptions& options);
    ~GameServer();

    /// Empty when the private server cannot start: the game then plays as it does offline.
    const QUrl& Url() const { return url_; }
    /// What this server's session is kept under. Like a cookie, it does not depend on the port.
    QString Name() const;

private:
    std::unique_ptr<server::Server> embedded_;
    QUrl url_;
};

}  // namespace orvane
