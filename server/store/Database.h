#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::server {

/// One connection to an SQL engine: all that the store asks of SQLite or PostgreSQL. It is used by
/// one thread at a time, and dropped after any failure.
class Database {
public:
    using Rows = std::vector<std::vector<std::string>>;

    virtual ~Database() = default;

    /// Runs one statement with the parameters $1, $2 and so on. Gives nothing when it fails.
    virtual std::optional<Rows> Execute(const std::string& sql,
                                        const std::vector<std::string>& parameters = {}) = 0;
    /// Opens a transaction that shuts out every other one that names one of these sorted keys.
    virtual bool Begin(std::span<const std::string> keys) = 0;
    /// False when the connection never opened, or has broken since its last use.
    virtual bool IsAlive() = 0;
    virtual std::string LastError() const = 0;
};

}  // namespace orvane::server
