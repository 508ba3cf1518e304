/*
 * Lets the store run its SQL on one SQLite file. The store gets a factory for connections and is
 * told to use them one at a time. A connection prepares each SQL text once and reuses the
 * statement with new parameters.
 */
#include "server/store/Sqlite.h"

#include <sqlite3.h>

namespace orvane::server {
namespace {

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::filesystem::path& file) {
        // FULL syncs the log at every commit: an acknowledged write survives a power cut too.
        alive_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
                 sqlite3_busy_timeout(db_, 5000) == SQLITE_OK &&
                 Execute("PRAGMA journal_mode = WAL", {}) &&
                 Execute("PRAGMA synchronous = FULL", {});
    }

    // sqlite3_close refuses while prepared statements remain, so they go first.
    ~SqliteDatabase() override {
        for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    std::optional<Rows> Execute(const std::string& sql,
                                const std::vector<std::string>& parameters) override {
        // A failed prepare leaves the slot null, so the next call with this text tries again.
        sqlite3_stmt*& statement = statements_[sql];
        if (!statement &&
            sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return std::nullopt;
        }
        int index = 0;
        for (const std::string& text : parameters) {
            // SQLITE_STATIC makes SQLite read the caller's strings in place, which outlive the run
            // below.
            sqlite3_bind_text(statement, ++index, text.data(), int(text.size()), SQLITE_STATIC);
        }
        Rows rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = sqlite3_column_text(statement, column);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // The loop ends after the last row and on an error alike; the reset reports which it was.
        if (sqlite3_reset(statement) != SQLITE_OK) return std::nullopt;
        return rows;
    }

    // The write lock covers the whole file, so the keys do not matter. IMMEDIATE takes it before
    // the first read, not at the first write.
    bool Begin(std::span<const std::string>) override {
        return Execute("BEGIN IMMEDIATE", {}).has_value();
    }

    bool IsAlive() override { return alive_; }
    std::string LastError() const override { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
    bool alive_ = false;
};

}  // namespace

Result<std::unique_ptr<Store>> OpenSqliteStore(const std::filesystem::path& file) {
    auto store = std::make_unique<Store>(Store::Engine{
        .name = "SQLite",
        .connect = [file] { return std::make_unique<SqliteDatabase>(file); },
        .concurrent = false,
        .keyType = "TEXT",
    });
    if (!store->Check()) return Unavailable("cannot open the database " + file.string());
    return store;
}

}  // namespace orvane::server
