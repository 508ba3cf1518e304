/*
 * Keeps versioned records in an SQL table, over connections that an engine supplies. Every public
 * call goes through WithDatabase, which lends out an idle connection or opens and migrates a new
 * one, and keeps it only if the work succeeded. Transact locks the keys, loads their records into
 * a Transaction, lets the body change them in memory, and then writes the changed ones and
 * commits. An empty value stands for an erased record.
 */
#include "server/store/Store.h"

#include <algorithm>

namespace orvane::server {
namespace {

/// Brings the schema up to date. Released steps never change: a new one goes at the end.
bool Migrate(Database& db, const std::string& keyType) {
    const std::string steps[] = {
        "CREATE TABLE records (key " + keyType +
            " PRIMARY KEY, value TEXT NOT NULL, version BIGINT NOT NULL, expires BIGINT NOT NULL)",
        "CREATE INDEX records_by_expiry ON records (expires) WHERE expires > 0",
    };
    // Nodes that start together take turns here, so that no step runs twice. On any failure below
    // the transaction stays open, and goes when WithDatabase drops the connection.
    const std::string lock[] = {"schema"};
    if (!db.Begin(lock) || !db.Execute("CREATE TABLE IF NOT EXISTS migrations (step INTEGER)")) {
        return false;
    }
    const auto done = db.Execute("SELECT step FROM migrations");
    if (!done) return false;
    // The number of rows is the number of steps done: with one row, the table exists and only the
    // index is made.
    for (size_t step = done->size(); step < std::size(steps); ++step) {
        if (!db.Execute(steps[step]) ||
            !db.Execute("INSERT INTO migrations VALUES ($1)", {std::to_string(step)})) {
            return false;
        }
    }
    return db.Execute("COMMIT").has_value();
}

// A missing key is no failure: `record` stays as the caller passed it, at version 0 if fresh.
// False means that the query failed.
bool SelectRecord(Database& db, const std::string& key, Record& record) {
    auto rows = db.Execute("SELECT value, version, expires FROM records WHERE key = $1", {key});
    if (rows && !rows->empty()) {
        auto& row = rows->front();
        record = {std::move(row[0]), std::stoll(row[1]), std::stoll(row[2])};
    }
    return rows.has_value();
}

bool UpsertRecord(Database& db, const std::string& key, const Record& record) {
    return db
        .Execute(
            "INSERT INTO records VALUES ($1, $2, $3, $4) ON CONFLICT (key) DO UPDATE SET "
            "value = excluded.value, version = excluded.version, expires = excluded.expires",
            {key, record.value, std::to_string(record.version), std::to_string(record.expires)})
        .has_value();
}

}  // namespace

// The key must be one that the transaction locked, or at() throws. Putting the value that is
// already there changes neither version nor expiry. With a stored version of 7000, a clock at 9000
// gives 9000, and one that lags at 5000 gives 7001.
void Transaction::Put(const std::string& key, std::string value, Millis expires) {
    Entry& entry = records_.at(key);
    if (value == entry.now.value) return;
    // Starting from the time keeps versions growing even after the sweep has forgotten the key.
    entry.now = {std::move(value), std::max(entry.storedVersion + 1, Clock::MachineTime()),
                 expires};
}

// The empty record stays for a day to carry its new version. A key without a value is left as it
// is.
void Transaction::Erase(const std::string& key) {
    Put(key, "", Clock::MachineTime() + ToMillis(std::chrono::days(1)));
}

Store::Store(Engine engine) : engine_(std::move(engine)), outages_(engine_.name) {}

Status Store::Check() {
    return WithDatabase([](Database&) { return true; });
}

Result<Record> Store::Read(const std::string& key) {
    Record record;
    const Status read = WithDatabase([&](Database& db) { return SelectRecord(db, key, record); });
    if (!read) return read.error();
    return record;
}

Result<std::vector<std::string>> Store::List(const std::string& prefix, int limit) {
    // The first text past all those with the prefix: "ab" gives the range from "ab" up to, not
    // including, "ac". The prefix must not be empty, and keys must sort by bytes.
    std::string end = prefix;
    ++end.back();
    std::optional<Database::Rows> rows;
    const Status read = WithDatabase([&](Database& db) {
        rows = db.Execute(
            "SELECT value FROM records WHERE key >= $1 AND key < $2 AND value <> '' "
            "ORDER BY key LIMIT $3",
            {prefix, end, std::to_string(limit)});
        return rows.has_value();
    });
    if (!read) return read.error();
    std::vector<std::string> values;
    for (auto& row : *rows) values.push_back(std::move(row[0]));
    return values;
}

// The body must not call this store: an engine that is not concurrent holds its only turn
// meanwhile. A failed commit is reported after the body has run, so effects outside the
// transaction belong after the return.
Status Store::Transact(std::vector<std::string> keys,
                       const std::function<Status(Transaction&)>& body) {
    // One order of locking for everybody rules out deadlocks.
    std::ranges::sort(keys);
    Status verdict = Ok{};
    const Status stored = WithDatabase([&](Database& db) {
        if (!db.Begin(keys)) return false;
        Transaction transaction;
        for (const std::string& key : keys) {
            Transaction::Entry& entry = transaction.records_[key];
            if (!SelectRecord(db, key, entry.now)) return false;
            entry.storedVersion = entry.now.version;
        }
        verdict = body(transaction);
        // A refusal by the body is no fault of the connection, which is kept once the rollback
        // worked.
        if (!verdict) return db.Execute("ROLLBACK").has_value();
        for (const auto& [key, entry] : transaction.records_) {
            // Put gives a new version with a change, so untouched records are not written back.
            const bool changed = entry.now.version != entry.storedVersion;
            if (changed && !UpsertRecord(db, key, entry.now)) return false;
        }
        return db.Execute("COMMIT").has_value();
    });
    return stored ? verdict : stored;
}

Status Store::Write(const std::string& key, const std::string& value, Millis expires) {
    return Transact({key}, [&](Transaction& transaction) {
        transaction.Put(key, value, expires);
        return Ok{};
    });
}

void Store::Sweep(Millis now) {
    WithDatabase([&](Database& db) {
        return db
            .Execute("DELETE FROM records WHERE expires > 0 AND expires < $1",
                     {std::to_string(now)})
            .has_value();
    });
}

// The turn is held for the whole use, but idleMutex_ only around the list, so that concurrent work
// does not wait. On failure `db` is destroyed here, along with any open transaction.
Status Store::WithDatabase(const std::function<bool(Database&)>& use) {
    std::unique_lock turn(turn_, std::defer_lock);
    if (!engine_.concurrent) turn.lock();
    std::unique_ptr<Database> db = TakeIdle();
    bool ready = db != nullptr;
    if (!ready) {
        db = engine_.connect();
        ready = db->IsAlive() && Migrate(*db, engine_.keyType);
    }
    if (!ready || !use(*db)) {
        outages_.Failed(db->LastError());
        return Unavailable("the database is unavailable");
    }
    outages_.Worked();
    const std::lock_guard lock(idleMutex_);
    idle_.push_back(std::move(db));
    return Ok{};
}

std::unique_ptr<Database> Store::TakeIdle() {
    const std::lock_guard lock(idleMutex_);
    while (!idle_.empty()) {
        std::unique_ptr<Database> db = std::move(idle_.back());
        idle_.pop_back();
        if (db->IsAlive()) return db;
    }
    return nullptr;
}

}  // namespace orvane::server
