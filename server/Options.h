#pragma once

#include <filesystem>
#include <string>

#include "server/base/Clock.h"

namespace orvane::server {

/// How a server is set up. docs/server.md tells the operator's side of it.
struct Options {
    std::string listen = "127.0.0.1:8470";
    std::filesystem::path dataDir = "orvane-server-data";
    /// The address under which players reach the server; empty is the one that it listens on.
    std::string publicUrl;
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    /// Takes a client's address from the X-Forwarded-For header.
    bool behindProxy = false;

    /// A PostgreSQL URL; empty is SQLite in the data folder.
    std::string database;
    /// A Redis URL; empty is delivery inside the process.
    std::string broker;
    /// An SMTP URL; empty writes mail into the data folder's outbox.
    std::string smtp;
    std::string mailFrom = "orvane@localhost";

    /// Requests a second for one socket, and ten times those for one HTTP client; 0 is no limit.
    int rateLimit = 200;
    /// Seconds of silence after which a socket is dropped; 0 is never.
    int idleTimeout = 8;
    /// Turns on the identity provider that vouches for anybody.
    bool sandboxIdentity = false;
    bool verbose = true;

    /// For tests: a file holding the seconds by which the server's date is ahead of the calendar's.
    std::filesystem::path clockFile;
    /// For a server inside a test device, whose calendar moves with its frames: where the date
    /// comes from. Empty is the machine's clock. Called on the server's threads.
    Calendar calendar;
    /// For tests: hashes passwords with the least effort that Argon2id allows.
    bool cheapPasswords = false;

    /// A server inside the game: a private port, and no limits on its one client.
    static Options Embedded(std::filesystem::path dataDir) {
        return {.listen = "127.0.0.1:0",
                .dataDir = std::move(dataDir),
                .rateLimit = 0,
                .idleTimeout = 0,
                .sandboxIdentity = true,
                .verbose = false};
    }
};

}  // namespace orvane::server
