#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "server/base/Clock.h"
#include "server/base/Log.h"
#include "server/base/Result.h"
#include "server/store/Database.h"

namespace orvane::server {

/// What is kept under a key. A key that was never written has version 0; one that was erased keeps
/// a version for a while, so that a transaction can tell that something happened to it.
struct Record {
    std::string value;
    int64_t version = 0;
    /// When the sweep may drop it; 0 is never.
    Millis expires = 0;

    bool Exists() const { return !value.empty(); }
};

/// The records that a transaction has locked. What it changes is written when its body succeeds.
class Transaction {
public:
    const Record& Get(const std::string& key) const { return records_.at(key).now; }
    void Put(const std::string& key, std::string value, Millis expires = 0);
    void Erase(const std::string& key);

private:
    friend class Store;
    struct Entry {
        int64_t storedVersion;
        Record now;
    };

    std::map<std::string, Entry> records_;
};

/// Durable, versioned records by key: everything that the server remembers. Its calls block and may
/// come from any thread.
class Store {
public:
    struct Engine {
        std::string name;
        std::function<std::unique_ptr<Database>()> connect;
        /// Whether each thread gets a connection of its own, or all take turns at one.
        bool concurrent;
        /// The SQL type of a text that sorts byte by byte.
        std::string keyType;
    };

    explicit Store(Engine engine);

    /// Connects now rather than at first use; this creates or upgrades the schema.
    Status Check();

    Result<Record> Read(const std::string& key);
    /// The values of the first `limit` keys that start with `prefix`.
    Result<std::vector<std::string>> List(const std::string& prefix, int limit);
    /// Runs `body` with sole access to `keys`, across all nodes, and returns once that is durable.
    Status Transact(std::vector<std::string> keys, const std::function<Status(Transaction&)>& body);
    Status Write(const std::string& key, const std::string& value, Millis expires = 0);
    /// Drops the records that have expired.
    void Sweep(Millis now);

private:
    /// Lends `use` a connection; it returns whether the connection did all that it was asked.
    Status WithDatabase(const std::function<bool(Database&)>& use);
    std::unique_ptr<Database> TakeIdle();

    Engine engine_;
    OutageLog outages_;
    std::mutex turn_;
    std::mutex idleMutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace orvane::server
